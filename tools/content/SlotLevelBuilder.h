#pragma once
// Builds the slot levels of single play: for each slot length a root word is chosen from an anagram
// class of the dictionary, and the level gets at most as many slots of that length as the class has
// words, so every slot can be filled from the wheel. Later levels use longer roots, more lengths and
// more slots. The JSON is the stored form of a slot level.
#include <string>
#include <vector>

#include "tools/content/Alphabet.h"
#include "tools/content/WordIndex.h"

struct SlotLevel {
  std::vector<Code> rootWords;          // shortest first
  std::vector<std::vector<int>> lines;  // slot lengths of each row, rows by their first length
};

class SlotLevelBuilder {
 public:
  static constexpr int kMinSlotLength = 2;
  static constexpr int kMaxSlotLength = 9;
  // Two-letter words of the word lists are mostly abbreviations and interjections: slots start at 3.
  static constexpr int kShortestUsedSlot = 3;
  static constexpr int kMaxRowWidth = 11;  // keeps every slot starting in columns 0 to 9
  static constexpr int kMaxRows = 9;       // keeps two-letter slot keys at two digits

  SlotLevelBuilder(const Alphabet& alphabet, const WordIndex& index);

  // Level n (from 1); the same n always gives the same level.
  SlotLevel Build(int n) const;
  std::string ToJson(const SlotLevel& level) const;

 private:
  const Alphabet& alphabet_;
  const WordIndex& index_;
};
