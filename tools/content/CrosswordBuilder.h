#pragma once
// Builds the crossword levels of a language's built-in pack: a root word gives the wheel letters;
// words made from those letters are laid across each other on a small board (every new word
// crosses one already placed, no two words touch side by side, no cell holds two letters), and the
// words that find no place become the level's bonus words.
#include <cstdint>
#include <vector>

#include "game/content/Level.h"
#include "tools/content/Alphabet.h"
#include "tools/content/WordIndex.h"

struct CrosswordSettings {
  std::size_t minWordLength = 3;  // shorter words neither go on the board nor count as bonus words
  int maxWidth = 11;
  int maxHeight = 11;
  std::size_t maxBonusWords = 30;
};

class CrosswordBuilder {
 public:
  CrosswordBuilder(const Alphabet& alphabet, const WordIndex& index, CrosswordSettings settings);

  // Level n (from 1) of the pack; the same n always gives the same level. Larger n give more
  // letters and more words.
  Level Build(int n) const;

 private:
  const Alphabet& alphabet_;
  const WordIndex& index_;
  CrosswordSettings settings_;
};
