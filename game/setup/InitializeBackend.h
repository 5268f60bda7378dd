#pragma once
// Start-up task: starts the back-end client (dependency check, log level, crash collection). Runs
// twice per start; once the dependencies were available it returns at once.
#include "game/setup/GameTask.h"

class InitializeBackend : public GameTask {
 public:
  InitializeBackend() : GameTask(0) {}
  engine::Task<GameTaskResult> Run() override;
  const char* Name() const override { return "InitializeBackend"; }
  bool Initialized() const { return initialized; }

 private:
  bool initialized = false;
};
