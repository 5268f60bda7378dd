#pragma once
// Start-up task: builds the world-tour table (Retry, logged, when that fails).
#include "game/setup/GameTask.h"

class GetCountry : public GameTask {
 public:
  GetCountry() : GameTask(0) {}
  engine::Task<GameTaskResult> Run() override;
  const char* Name() const override { return "GetCountry"; }
};
