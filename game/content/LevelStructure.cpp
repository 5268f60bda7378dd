/*
 * Counts a level's slots by length once and keeps the result, so Lines must be complete before the
 * first call; later changes are not counted.
 */
#include "game/content/LevelStructure.h"

#include <algorithm>

LevelStructure::LevelStructure(std::vector<LevelLine> lines) : Lines(std::move(lines)) { WCBL(); }

const std::map<std::int32_t, std::int32_t>& LevelStructure::WCBL() {
  if (!wbcl) {
    wbcl.emplace();
    for (const LevelLine& line : Lines) {
      if (!line.WordLengths) continue;
      for (std::int32_t length : *line.WordLengths) {
        // Lengths 3, 5 and 3 give {3: 2, 5: 1}.
        ++(*wbcl)[length];
        MaxWordLength = std::max(MaxWordLength, length);
      }
    }
  }
  return *wbcl;
}
