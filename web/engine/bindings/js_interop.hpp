#pragma once

#include <emscripten/val.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// What every binding shares: the guard that turns C++ exceptions into JavaScript Errors, reading
// records with JavaScript's rules, and building plain result objects.
namespace engine::bindings {

using emscripten::val;

/// @brief Throws a JavaScript Error carrying message (UTF-8); never returns.
[[noreturn]] void throwJsError(const std::string& message);

/// @brief Runs body; an escaping C++ exception would reach JavaScript as a bare number, so every
///        one becomes an Error with its message (the Turkish text of an EngineError).
template <class Body>
auto guard(Body&& body) -> decltype(body()) {
  // JavaScript's unwinding skips the destructors of the frames it leaves, so the message lives in
  // one reused buffer and the C++ exception is released before the Error is thrown.
  static std::string message;
  try {
    return body();
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "Hesaplama motorunda beklenmeyen bir hata oluştu.";
  }
  throwJsError(message);
}

/// @brief A plain engine function behind guard: function("name", guarded<&engine::f>).
template <auto Fn>
struct Guarded;
template <class R, class... Args, R (*Fn)(Args...)>
struct Guarded<Fn> {
  static R call(Args... args) { return guard([&] { return Fn(args...); }); }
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
