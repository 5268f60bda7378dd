#pragma once
// Find word: a press submits the next unsolved word of the level as if the player had typed it. In
// single play, where slots are keyed by number, that is the next slot's locked word (one is locked
// first when the slot has none). Switched off at every level start. Main thread only.
#include <optional>
#include <string>

#include "game/gameplay/powerups/GameplayActionButton.h"

class CrosswordPuzzle;

class FindWord : public GameplayActionButton<FindWord> {
 public:
  FindWord() = default;
  FindWord(const FindWord&) = default;

  void SetEnabled(bool on) override;
  void Act() override;

  // The word that solves the next unsolved slot or word; none when none is left or no word fits.
  static std::optional<std::string> NextWord(CrosswordPuzzle& puzzle);
};
