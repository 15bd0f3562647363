#pragma once

#include <emscripten/val.h>

#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/engine_error.hpp"

// What every binding shares: the guard that turns C++ exceptions into recorded faults, reading
// records with JavaScript's rules, and building plain result objects.
namespace engine::bindings {

using emscripten::val;

/// @brief Leaves the fault of the call in progress where the page's caller reads it after the
///        call returns (`engineFault` of the module): the message, and whether it is a refusal of
///        the input (an EngineError, its Turkish text) or a fault of the engine itself.
void recordFault(const char* message, bool refusal);

/// @brief What an entry point returns when it has recorded a fault instead of a result.
template <class R>
R noResult() {
  if constexpr (std::is_same_v<R, val>)
    return val::undefined();
  else
    return R{};
}

/// @brief Every entry point of the module, registered as function("name", guarded<&f>): f may
///        throw, and its exception becomes a recorded fault while the call returns normally.
///        A JavaScript exception thrown through the wasm frames would skip their destructors and
///        the restoring of the stack pointer: every refused call would keep the handle of each
///        `val` argument and a few bytes of the wasm stack, which overflows after some ten
///        thousand refusals and then corrupts the module's memory.
template <auto Fn>
struct Guarded;
template <class R, class... Args, R (*Fn)(Args...)>
struct Guarded<Fn> {
  static R call(Args... args) {
    try {
      return Fn(std::move(args)...);
    } catch (const EngineError& e) {
      recordFault(e.what(), true);
    } catch (const std::exception& e) {
      recordFault(e.what(), false);
    } catch (...) {
      recordFault("Hesaplama motorunda beklenmeyen bir hata oluştu.", false);
    }
    return noResult<R>();
  }
};
template <auto Fn>
constexpr auto guarded = &Guarded<Fn>::call;

/// @brief Number(v): JavaScript's own conversion (undefined gives NaN, null 0).
double toNumber(const val& v);

/// @brief record[name] as a number; absent or undefined gives NaN, as arithmetic on it would.
double numberField(const val& record, const char* name);

/// @brief The elements of an array or typed array, converted like Float64Array.from.
std::vector<double> numberList(const val& list);

/// @brief A plain JavaScript array of the texts.
val jsArray(const std::vector<std::string>& texts);

/// @brief A number, or null when there is none.
val numberOrNull(const std::optional<double>& v);

}  // namespace engine::bindings
