#pragma once
// A decoded crossword level: the wheel letters, the board size and the words (placed words and
// bonus words) in the order they were stored. ByteArray keeps the encoded form it came from.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/content/Word.h"
#include "game/core/Language.h"

class Level {
 public:
  Level() = default;
  // Upper-cases the letters in the language's culture; keeps the low 8 bits of width and height.
  Level(::Language language, std::u32string letters, std::int32_t width, std::int32_t height);
  Level(::Language language, std::string_view utf8Letters, std::int32_t width, std::int32_t height);

  std::vector<std::uint8_t> ByteArray;
  ::Language Language = ::Language::AZ;
  std::string LevelsetName;
  std::u32string letters;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::vector<Word> words;
  // Each letter given to the constructor -> its index (a repeated letter keeps its last index).
  std::map<char32_t, std::uint8_t> charLookup;

  // A copy of the word list.
  std::vector<Word> Words() const { return words; }
  // The letters as one UTF-8 text.
  std::string Letters() const;
  void Add(Word word) { words.push_back(std::move(word)); }

  // "Width: {0}, Height: {1}\nLetters: {letters}\nWords: {count}"
  std::string ToString() const;
};
