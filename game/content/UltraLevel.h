#pragma once
// A slot level of single play as stored in JSON: the root words (the wheel shows the one as long as
// the next slot), the rows of slots, and the words used so far in the level.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/content/LevelStructure.h"

class UltraLevel {
 public:
  // Slots are 2 to 9 letters long.
  static constexpr int kMinSlotLength = 2;
  static constexpr int kMaxSlotLength = 9;
  // A slot's key (10^(L-1) + 10*row + column) names it only while its column is below 10 and the
  // key keeps L digits; the board's height is stored in a byte.
  static constexpr int kMaxSlotColumn = 9;
  static constexpr int kMaxRows = 255;

  std::vector<std::string> SolvedWords;
  std::vector<std::string> RootWords;
  std::optional<LevelStructure> Structure;

  // Reads the stored JSON form; none for text that does not parse or has members of the wrong type.
  static std::optional<UltraLevel> FromJson(std::string_view text);

  // Why the level cannot be played, none when it can: no structure, no root words, no rows, a row
  // without lengths, a slot length outside 2-9 or without a root word of that length (in letters),
  // a slot starting in column 10 or beyond, a slot whose key would need more digits than it has
  // letters, or more rows than the board holds.
  std::optional<std::string> UnusableReason() const;
};

void from_json(const nlohmann::json& j, UltraLevel& level);
