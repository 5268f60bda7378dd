#pragma once
// Start-up task: signs the player in, then marks the back end ready.
#include "game/setup/GameTask.h"

class Authenticate : public GameTask {
 public:
  Authenticate() : GameTask(0) {}
  engine::Task<GameTaskResult> Run() override;
  const char* Name() const override { return "Authenticate"; }
};
