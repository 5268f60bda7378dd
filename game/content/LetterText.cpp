/*
 * Converts text between UTF-8 and code points and upper-cases it one code point at a time. The
 * UTF-8 overloads decode first, so malformed text is reported by ToCodePoints as
 * std::invalid_argument, whichever function was called.
 */
#include "game/content/LetterText.h"

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include <unicode/uchar.h>
#include <utf8.h>

namespace LetterText {

std::u32string ToCodePoints(std::string_view utf8) {
  std::u32string out;
  // A code point takes at least one byte, so the byte count is always enough room.
  out.reserve(utf8.size());
  try {
    auto it = utf8.begin();
    while (it != utf8.end()) out.push_back(static_cast<char32_t>(utf8::next(it, utf8.end())));
  } catch (const utf8::exception& e) {
    throw std::invalid_argument(std::string("invalid UTF-8: ") + e.what());
  }
  return out;
}

std::string ToUtf8(std::u32string_view codePoints) {
  std::string out;
  // Two bytes per letter is an estimate; the string grows for longer sequences.
  out.reserve(codePoints.size() * 2);
  try {
    for (char32_t c : codePoints) utf8::append(static_cast<std::uint32_t>(c), std::back_inserter(out));
  } catch (const utf8::exception& e) {
    throw std::invalid_argument(std::string("not a code point: ") + e.what());
  }
  return out;
}

std::string ToUtf8(char32_t codePoint) { return ToUtf8(std::u32string_view(&codePoint, 1)); }

char32_t ToUpper(char32_t letter, std::optional<Language> culture) {
  const bool turkic = culture && (*culture == Language::TR || *culture == Language::AZ);
  if (turkic && letter == U'i') return U'\u0130';
  return static_cast<char32_t>(u_toupper(static_cast<UChar32>(letter)));
}

std::u32string ToUpper(std::u32string_view letters, std::optional<Language> culture) {
  std::u32string out(letters);
  for (char32_t& c : out) c = ToUpper(c, culture);
  return out;
}

std::string ToUpper(std::string_view utf8, std::optional<Language> culture) {
  return ToUtf8(ToUpper(ToCodePoints(utf8), culture));
}

std::size_t Length(std::string_view utf8) { return ToCodePoints(utf8).size(); }

}  // namespace LetterText
