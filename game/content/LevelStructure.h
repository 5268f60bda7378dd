#pragma once
// The rows of slots of a slot level, with the longest slot length and the number of slots of each
// length (counted once, on first use).
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "game/content/LevelLine.h"

class LevelStructure {
 public:
  // Empty, for the JSON reader.
  LevelStructure() = default;
  // Copies the rows, sets MaxWordLength to 0 and counts at once (which raises it to the longest).
  explicit LevelStructure(std::vector<LevelLine> lines);

  std::vector<LevelLine> Lines;
  std::int32_t MaxWordLength = 0;

  // Slot length -> number of slots of that length; raises MaxWordLength to the longest length.
  const std::map<std::int32_t, std::int32_t>& WCBL();
  const std::map<std::int32_t, std::int32_t>& GetWBCL() { return WCBL(); }

 private:
  std::optional<std::map<std::int32_t, std::int32_t>> wbcl;
};
