/*
 * Builds a level from its letters and size, and renders it as text. The UTF-8 constructor decodes
 * and delegates to the other.
 */
#include "game/content/Level.h"

#include "game/content/LetterText.h"

// The mask turns a width of 256 into 0 and -1 into 255.
Level::Level(::Language language, std::u32string levelLetters, std::int32_t width, std::int32_t height)
    : Language(language),
      letters(LetterText::ToUpper(levelLetters, language)),
      Width(width & 0xFF),
      Height(height & 0xFF) {
  // Keys are the upper-cased letters: "anna" gives A 3 and N 2.
  for (std::size_t i = 0; i < letters.size(); ++i) charLookup[letters[i]] = static_cast<std::uint8_t>(i);
}

Level::Level(::Language language, std::string_view utf8Letters, std::int32_t width, std::int32_t height)
    : Level(language, LetterText::ToCodePoints(utf8Letters), width, height) {}

std::string Level::Letters() const { return LetterText::ToUtf8(letters); }

std::string Level::ToString() const {
  return "Width: " + std::to_string(Width) + ", Height: " + std::to_string(Height) + "\nLetters: " +
         Letters() + "\nWords: " + std::to_string(words.size());
}
