#pragma once
// Base64 in the standard alphabet (A-Z a-z 0-9 + /) with "=" padding, as levels and records travel
// in text. Decoding is strict about the alphabet and the padding and skips white space (space, tab,
// CR, LF) anywhere, so a text wrapped over lines still reads. Any thread.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Base64 {
 public:
  static std::string Encode(std::span<const std::uint8_t> bytes);
  // None for a character outside the alphabet, a length (without white space) that is not a
  // multiple of 4, or padding anywhere but at the end.
  static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace engine
