#pragma once
// Letters of words are Unicode code points, never bytes: conversions between UTF-8 text and code
// points, and upper-casing one code point at a time in a language's culture (simple mappings only,
// so a letter never turns into two: ß stays ß; Turkish and Azerbaijani give the dotted İ for i).
#include <optional>
#include <string>
#include <string_view>

#include "game/core/Language.h"

namespace LetterText {

// The code points of UTF-8 text; an invalid sequence throws std::invalid_argument.
std::u32string ToCodePoints(std::string_view utf8);
// UTF-8 text of code points; a value that is not a code point throws std::invalid_argument.
std::string ToUtf8(std::u32string_view codePoints);
std::string ToUtf8(char32_t codePoint);

// The upper case of one code point. With no culture the invariant mapping is used.
char32_t ToUpper(char32_t letter, std::optional<Language> culture = std::nullopt);
std::u32string ToUpper(std::u32string_view letters, std::optional<Language> culture = std::nullopt);
// UTF-8 in, UTF-8 out; invalid UTF-8 throws std::invalid_argument.
std::string ToUpper(std::string_view utf8, std::optional<Language> culture = std::nullopt);

// The number of code points of UTF-8 text (invalid UTF-8 throws std::invalid_argument).
std::size_t Length(std::string_view utf8);

}  // namespace LetterText
