#pragma once
// The running level as a game mode hands it to gameplay: where it is played, its number, the
// decoded level, the puzzle and its language.
#include <cstdint>
#include <memory>

#include "game/content/CrosswordPuzzle.h"
#include "game/content/Level.h"
#include "game/content/Location.h"
#include "game/core/Language.h"

struct LevelInformation {
  // A record of the world-tour table (shared with it).
  std::shared_ptr<::Location> Location;
  std::int32_t LevelId = 0;  // 0 for a challenge level
  std::shared_ptr<::Level> Level;
  std::shared_ptr<CrosswordPuzzle> Puzzle;
  ::Language Language = ::Language::AZ;
};
