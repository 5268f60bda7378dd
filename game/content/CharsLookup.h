#pragma once
// The letter table of every language: a level stores each letter as one byte, its index in the
// language's table. Every writer and reader of a language's levels goes through the same table.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/core/Language.h"

// A letter code or letter outside a language's table.
class LetterTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CharsLookup {
 public:
  // The ordered letters of the language (code 0 is the first); empty for a value outside the enum.
  static std::u32string_view CharsForLanguage(Language language);

  // The letter with that code; a code at or beyond the table's length throws LetterTableError.
  static char32_t GetChar(Language language, std::uint8_t code);

  // The code of a letter; a letter outside the table throws LetterTableError. The reverse map is
  // built on a language's first use; once it exists, a miss is also written to the error log.
  static std::uint8_t GetByte(Language language, char32_t letter);

  // Whether the letter is in the language's table (no logging).
  static bool Contains(Language language, char32_t letter);
};
