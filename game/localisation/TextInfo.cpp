/*
 * Upper-cases UTF-8 text one code point at a time: decode, map, encode again. The constructor
 * reduces the culture name to a single flag for the dotted i, and the rest follows the ICU simple
 * mapping.
 */
#include "game/localisation/TextInfo.h"

#include <cstdint>
#include <iterator>

#include <unicode/uchar.h>
#include <utf8.h>

TextInfo::TextInfo(std::string cultureName) : cultureName_(std::move(cultureName)) {
  const std::string_view c = cultureName_;
  // "az-Latn" gives "az"; a name without a hyphen, such as "tr", is taken whole.
  const std::string_view lang = c.substr(0, c.find('-'));
  turkic_ = lang == "tr" || lang == "az";
}

char32_t TextInfo::ToUpper(char32_t codePoint) const {
  if (turkic_ && codePoint == U'i') return U'\u0130';
  return static_cast<char32_t>(u_toupper(static_cast<UChar32>(codePoint)));
}

std::string TextInfo::ToUpper(std::string_view text) const {
  std::string out;
  out.reserve(text.size());
  auto it = text.begin();
  const auto end = text.end();
  while (it != end) {
    const unsigned char c = static_cast<unsigned char>(*it);
    char32_t cp = 0xFFFD;
    if (c < 0x80) {  // ASCII: no decoding
      cp = ToUpper(static_cast<char32_t>(c));
      ++it;
    } else {
      try {
        cp = ToUpper(static_cast<char32_t>(utf8::next(it, end)));
      } catch (const utf8::exception&) {
        // A failed decode leaves `it` in place, so this step guarantees progress. Each skipped
        // byte yields its own U+FFFD.
        ++it;  // skip one damaged byte
      }
    }
    // Tests the mapped value, not the input: a Turkish "i" is one byte but its capital İ needs
    // two.
    if (cp < 0x80)
      out += static_cast<char>(cp);
    else
      utf8::append(static_cast<std::uint32_t>(cp), std::back_inserter(out));
  }
  return out;
}
