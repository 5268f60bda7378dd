#pragma once
// Keeps the board and the wheel in line with the next unsolved slot of a single-play level: the
// wheel shows the root word of the slot's length, the cells of that length are lit and the others
// dimmed, the last slot gets the last-word sweep, and slots completed by revealed letters use up
// their locked words.
#include "game/gameplay/GameplayObject.h"

class UltraPuzzleHelper : public GameplayObject<UltraPuzzleHelper> {
 public:
  UltraPuzzleHelper() = default;
  UltraPuzzleHelper(const UltraPuzzleHelper&) = default;

  // With the running level's puzzle (the current broker's); nothing without one.
  static void Configure();
};
