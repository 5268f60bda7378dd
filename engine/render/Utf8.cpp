/*
 * Walks UTF-8 text one code point at a time, with the counter stepping by the lengths the decoder
 * reports.
 */
#include "engine/render/Utf8.h"

namespace engine::utf8 {

// Requires i < s.size(). For the bytes C3 A9, the lead byte gives 3 and one extra byte, and (3 <<
// 6) | 0x29 is 0xE9 with length 2.
char32_t Decode(std::string_view s, std::size_t i, std::size_t& length) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  length = 1;
  if (b0 < 0x80) return b0;
  int extra = 0;
  char32_t cp = 0;
  if ((b0 & 0xE0) == 0xC0) { extra = 1; cp = b0 & 0x1F; }
  else if ((b0 & 0xF0) == 0xE0) { extra = 2; cp = b0 & 0x0F; }
  else if ((b0 & 0xF8) == 0xF0) { extra = 3; cp = b0 & 0x07; }
  else return 0xFFFD;
  // The last byte needed is at i + extra. The length is still 1 here, so a cut-off sequence is
  // skipped one byte at a time.
  if (i + static_cast<std::size_t>(extra) >= s.size()) return 0xFFFD;
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((b & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (b & 0x3F);
  }
  length = static_cast<std::size_t>(extra) + 1;
  return cp;
}

std::size_t Count(std::string_view s) {
  std::size_t n = 0;
  // Decode reports at least 1, so the loop always advances, and each malformed byte counts as one.
  for (std::size_t i = 0, len = 0; i < s.size(); i += len) {
    Decode(s, i, len);
    ++n;
  }
  return n;
}

}  // namespace engine::utf8
