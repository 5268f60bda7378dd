#pragma once
// Start-up task: starts the attribution service with the player's user id.
#include "game/setup/GameTask.h"

class InitializeAttribution : public GameTask {
 public:
  InitializeAttribution() : GameTask(3) {}
  engine::Task<GameTaskResult> Run() override;
  const char* Name() const override { return "InitializeAttribution"; }
};
