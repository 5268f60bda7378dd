#pragma once
// Helpers for the JSON form of stored and sent records. Reading is lenient the way the stored format
// needs: a member that is missing or null keeps the field's default (older records and records
// written with null strings read fine), while a value that is not an object, or a member of the
// wrong type, throws, so the caller answers its default for the whole damaged record.
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

namespace stored_json {

template <class J>
void RequireObject(const J& j, std::string_view record) {
  if (!j.is_object()) throw std::invalid_argument(std::string(record) + ": not a JSON object");
}

// Reads j[name] into out unless it is missing or null.
template <class T, class J>
void ReadField(const J& j, const char* name, T& out) {
  const auto it = j.find(name);
  if (it == j.end() || it->is_null()) return;
  out = it->template get<T>();
}

// A 32-bit float as the double of its shortest decimal text, so 0.7f is written as 0.7 and not as
// 0.699999988079071; it reads back as the same float.
double JsonFloat(float value);

}  // namespace stored_json
