#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

// The field tables of the engine's records: for each record, in the order its JavaScript object
// has them, the name and member of every field. The WebAssembly binding and the native case-table
// adapter both convert a record from its table, and a member that the table does not account for
// stops the build, so a member added to a record reaches both sides or neither.
namespace engine {

namespace detail {

template <class MemberPointer>
struct MemberOf;
template <class R, class V>
struct MemberOf<V R::*> {
  using Record = R;
};

// Stands for any one initialiser: a record accepts as many of these as it has members.
struct AnyMember {
  template <class T>
  operator T() const;  // named only inside unevaluated braces, never defined
};

template <class T, std::size_t... I>
constexpr bool bracesWith(std::index_sequence<I...>) {
  return requires { T{(void(I), AnyMember{})...}; };
}

}  // namespace detail

/// @brief The number of members of an aggregate record without base classes or C array members.
template <class Record, std::size_t N = 0>
consteval std::size_t memberCount() {
  if constexpr (detail::bracesWith<Record>(std::make_index_sequence<N + 1>{}))
    return memberCount<Record, N + 1>();
  else
    return N;
}

/// @brief One member of a record, crossing as the field `name`; an enumeration crosses as the
///        text that `Text` gives it.
template <auto Member, auto Text = nullptr>
struct Field {
  using Record = typename detail::MemberOf<decltype(Member)>::Record;
  const char* name;

  /// @brief The member itself, to read into.
  static constexpr auto& of(Record& r) { return r.*Member; }
  static constexpr const auto& of(const Record& r) { return r.*Member; }

  /// @brief What crosses: the member, or the text of an enumeration.
  static constexpr decltype(auto) value(const Record& r) {
    if constexpr (std::is_null_pointer_v<decltype(Text)>)
      return (r.*Member);
    else
      return std::string_view(Text(r.*Member));
  }
};

/// @brief A member that crosses as no field of its own (the conversion of another field reads
///        it); listed so that the table still accounts for every member.
template <auto Member>
struct InternalMember {};

/// @brief The table of Record: a std::tuple of its Field and InternalMember entries, in member
///        order, specialised beside the record.
template <class Record>
inline constexpr auto recordFields = nullptr;

template <class Record>
concept HasFieldTable = !std::is_null_pointer_v<std::remove_cvref_t<decltype(recordFields<Record>)>>;

/// @brief The call operators of all the given function objects as one overload set: a side
///        that converts some fields in its own way puts its visitors of them before the generic one.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

namespace detail {
template <class T>
inline constexpr bool isField = false;
template <auto Member, auto Text>
inline constexpr bool isField<Field<Member, Text>> = true;
}  // namespace detail

/// @brief visit(field) for each Field of `fields` in order; internal members are passed over.
template <class Fields, class Visit>
constexpr void forEachField(const Fields& fields, Visit&& visit) {
  const auto visitField = [&](const auto& entry) {
    if constexpr (detail::isField<std::remove_cvref_t<decltype(entry)>>) visit(entry);
  };
  std::apply([&](const auto&... entries) { (visitField(entries), ...); }, fields);
}

/// @brief The table of Record, which must account for every member of the record.
template <HasFieldTable Record>
constexpr const auto& fieldsOf() {
  static_assert(std::tuple_size_v<std::remove_cvref_t<decltype(recordFields<Record>)>> == memberCount<Record>(),
                "every member of the record needs its entry in recordFields<Record>");
  return recordFields<Record>;
}

/// @brief write(name, value) for each field of r in table order. Each of `own` visits one field,
///        `(Field<&Record::member>)`, that the caller converts in its own way instead.
template <HasFieldTable Record, class Write, class... Own>
void writeEachField(const Record& r, Write&& write, Own&&... own) {
  forEachField(fieldsOf<Record>(), Overloaded{std::forward<Own>(own)...,
                                              [&](const auto& field) -> void { write(field.name, field.value(r)); }});
}

/// @brief read(name, member) for each of `fields` of r; `own` as for writeEachField.
template <class Record, class Fields, class Read, class... Own>
void readEachField(Record& r, const Fields& fields, Read&& read, Own&&... own) {
  forEachField(
      fields, Overloaded{std::forward<Own>(own)..., [&](const auto& field) -> void { read(field.name, field.of(r)); }});
}

}  // namespace engine
