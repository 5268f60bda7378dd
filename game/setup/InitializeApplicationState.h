#pragma once
// Start-up task: copies the stored language into the application state (AS).
#include "game/setup/GameTask.h"

class InitializeApplicationState : public GameTask {
 public:
  InitializeApplicationState() : GameTask(3) {}
  engine::Task<GameTaskResult> Run() override;
  const char* Name() const override { return "InitializeApplicationState"; }
};
