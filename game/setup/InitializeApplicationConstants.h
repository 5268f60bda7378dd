#pragma once
// Start-up task: fills the application constants (AC).
#include "game/setup/GameTask.h"

class InitializeApplicationConstants : public GameTask {
 public:
  InitializeApplicationConstants() : GameTask(3) {}
  engine::Task<GameTaskResult> Run() override;
  const char* Name() const override { return "InitializeApplicationConstants"; }
};
