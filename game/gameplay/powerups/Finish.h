#pragma once
// Finish: a press submits the level's unsolved words one per frame until the level is complete. It
// stops when no word is left or a submitted word did not solve anything, and runs at most once per
// level. Switched off at every level start. Main thread only.
#include "game/gameplay/powerups/GameplayActionButton.h"

class Finish : public GameplayActionButton<Finish> {
 public:
  Finish() = default;
  Finish(const Finish&) = default;

  // Set by the press, until the next SetEnabled.
  bool started = false;

  void SetEnabled(bool on) override;
  void Act() override;

 private:
  engine::Routine SolveAll();
};
