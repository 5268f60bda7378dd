#pragma once
// One step of the start-up sequence: an asynchronous main work (Run), which the loader waits for at
// most AllowedWaitTimeInSeconds (0: no limit), then frame-bound work (RunRoutine), which the loader
// steps to its end. Tasks are plain objects owned by the loader; main thread only.
#include <cstdint>

#include "engine/core/Task.h"
#include "engine/scene/Routine.h"
#include "game/setup/GameTaskResult.h"

class IGameTaskAsync {
 public:
  virtual ~IGameTaskAsync() = default;

  virtual std::int32_t AllowedWaitTimeInSeconds() const = 0;
  virtual void SetAllowedWaitTimeInSeconds(std::int32_t seconds) = 0;
  virtual engine::Task<GameTaskResult> Run() = 0;
  virtual engine::Routine RunRoutine() = 0;
  // The class name, for the loader's log lines.
  virtual const char* Name() const = 0;
};
