#pragma once
// Builds the slot levels of single play along the level curve: the level's wheel size and word
// count come from LevelCurve, the lengths and the mix of slots vary from level to level. For each
// slot length a root word is chosen from an anagram class of the dictionary, and the level gets at
// most as many slots of that length as the class has words, so every slot can be filled from the
// wheel. The JSON is the stored form of a slot level.
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/content/Alphabet.h"
#include "tools/content/LevelCurve.h"
#include "tools/content/Rng.h"
#include "tools/content/WordIndex.h"

struct SlotLevel {
  std::vector<Code> rootWords;          // shortest first
  std::vector<std::vector<int>> lines;  // slot lengths of each row, rows by their first length
  LevelShape Shape() const;
};

// What the levels built so far leave for the next: its shape must differ from the last one's (and,
// for an even level n, from level n-3's: the second level set plays each pair swapped, so there n-3
// comes right before n), and root words used less often are preferred.
struct SlotHistory {
  std::vector<std::vector<std::vector<int>>> recentLines;  // the last three levels' rows, latest last
  std::unordered_map<Code, int> rootUses;
};

class SlotLevelBuilder {
 public:
  static constexpr int kMinSlotLength = 2;
  static constexpr int kMaxSlotLength = 9;
  // Two-letter words of the word lists are mostly abbreviations and interjections: slots start at 3.
  static constexpr int kShortestUsedSlot = 3;
  static constexpr int kMaxRowWidth = 11;  // keeps every slot starting in columns 0 to 9
  static constexpr int kMaxRows = 9;       // keeps two-letter slot keys at two digits
  static constexpr int kMaxSlots = 14;

  SlotLevelBuilder(const Alphabet& alphabet, const WordIndex& index);

  // Level n (from 1); the same n and history always give the same level. With a history, the level
  // avoids the last level's shape and records itself in it.
  SlotLevel Build(int n, SlotHistory* history = nullptr) const;
  std::string ToJson(const SlotLevel& level) const;

 private:
  SlotLevel Attempt(int n, Rng& rng, const SlotHistory* history, bool retry) const;

  const Alphabet& alphabet_;
  const WordIndex& index_;
};
