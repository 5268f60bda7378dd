#pragma once
// The multiplayer service. Nothing starts its games; the server clock uses its one static operation,
// which picks between a cached pair of times in the preference store and a ping. Main thread only.
#include "engine/core/DateTime.h"
#include "engine/core/Task.h"
#include "game/core/BrindleSingleton.h"

class MultiplayerService : public BrindleSingleton<MultiplayerService> {
 public:
  MultiplayerService() = default;
  MultiplayerService(const MultiplayerService&) = default;

  // The server time: with both cached texts present (and no forceUpdate) the cached server time
  // plus the device time since it was cached; otherwise a ping's answer. Cached text that is no
  // signed 64-bit tick count faults the task.
  static engine::Task<engine::DateTime> GetServerTime(bool forceUpdate);
};
