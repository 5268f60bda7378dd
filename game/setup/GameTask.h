#pragma once
// The common part of the start-up tasks: the time-out given on construction and a frame routine that
// ends at once (only the consent task has frame-bound work).
#include "game/setup/IGameTaskAsync.h"

class GameTask : public IGameTaskAsync {
 public:
  explicit GameTask(std::int32_t allowedWaitTimeInSeconds) : allowedWaitTime(allowedWaitTimeInSeconds) {}

  std::int32_t AllowedWaitTimeInSeconds() const override { return allowedWaitTime; }
  void SetAllowedWaitTimeInSeconds(std::int32_t seconds) override { allowedWaitTime = seconds; }
  engine::Routine RunRoutine() override;

 private:
  std::int32_t allowedWaitTime;
};
