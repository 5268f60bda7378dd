#pragma once
// How a value of a given C++ type is kept in the preference store. One classification serves writing,
// reading and the untyped view of a storage key, so the three can never disagree.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/DateTime.h"

enum class StorageValueKind {
  Boolean,      // integer 1 / 0; journal group Booleans
  Integer,      // 32-bit integer; Integers
  Enumeration,  // integer of the member's value; Integers
  Long,         // decimal text of a 64-bit integer; Longs
  Floating,     // 32-bit float (wider values narrowed); Floats
  Date,         // decimal text of the tick count, kind not stored; Dates
  String,       // the text as is; Strings
  Object,       // JSON text, or "" for none; only a Score is journaled (Scores)
};

template <class T>
struct IsStdOptional : std::false_type {};
template <class U>
struct IsStdOptional<std::optional<U>> : std::true_type {};

// In the order the encodings are chosen: floating types, text, dates, booleans, 64-bit integers,
// 32-bit integers, enumerations, and everything else (records, lists, maps, other numeric types,
// optional values) as JSON.
template <class T>
constexpr StorageValueKind StorageValueKindOf() {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_floating_point_v<U>) return StorageValueKind::Floating;
  else if constexpr (std::is_same_v<U, std::string>) return StorageValueKind::String;
  else if constexpr (std::is_same_v<U, engine::DateTime>) return StorageValueKind::Date;
  else if constexpr (std::is_same_v<U, bool>) return StorageValueKind::Boolean;
  else if constexpr (std::is_integral_v<U> && std::is_signed_v<U> && sizeof(U) == 8) return StorageValueKind::Long;
  else if constexpr (std::is_same_v<U, std::int32_t>) return StorageValueKind::Integer;
  else if constexpr (std::is_enum_v<U>) return StorageValueKind::Enumeration;
  else return StorageValueKind::Object;
}
