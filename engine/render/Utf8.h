#pragma once
// The small UTF-8 steps text layout needs: decode one code point, count code points.
#include <cstddef>
#include <string_view>

namespace engine::utf8 {

// Decodes the code point at `i`; `length` receives its byte count (1 for a malformed byte, which
// reads as U+FFFD).
char32_t Decode(std::string_view s, std::size_t i, std::size_t& length);
std::size_t Count(std::string_view s);

}  // namespace engine::utf8
