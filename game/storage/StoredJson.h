#pragma once
// Helpers for the JSON form of stored and sent records. Reading is lenient the way the stored format
// needs: a member that is missing or null keeps the field's default (older records and records
// written with null strings read fine), while a value that is not an object, or a member of the
// wrong type, throws, so the caller answers its default for the whole damaged record.
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace stored_json {

template <class J>
void RequireObject(const J& j, std::string_view record) {
  if (!j.is_object()) throw std::invalid_argument(std::string(record) + ": not a JSON object");
}

// The value as a T. A fractional number read into an integer must fit it: converting one that does
// not is undefined, so such a value counts as damaged.
template <class T, class J>
T Get(const J& value) {
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    if (value.is_number_float()) {
      const double d = value.template get<double>();
      if (!(d >= static_cast<double>(std::numeric_limits<T>::min()) &&
            d <= static_cast<double>(std::numeric_limits<T>::max())))
        throw std::out_of_range("number does not fit the field");
    }
  }
  return value.template get<T>();
}

// Reads j[name] into out unless it is missing or null.
template <class T, class J>
void ReadField(const J& j, const char* name, T& out) {
  const auto it = j.find(name);
  if (it == j.end() || it->is_null()) return;
  out = Get<T>(*it);
}

// A 32-bit float as the double of its shortest decimal text, so 0.7f is written as 0.7 and not as
// 0.699999988079071; it reads back as the same float.
double JsonFloat(float value);

}  // namespace stored_json
