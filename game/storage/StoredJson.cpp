/*
 * Widens a float to a double by way of its shortest round-trip decimal text.
 */
#include "game/storage/StoredJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace stored_json {

double JsonFloat(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating zero, so the text is copied into a string before strtod reads
  // it.
  return std::strtod(std::string(buffer, result.ptr).c_str(), nullptr);
}

}  // namespace stored_json
