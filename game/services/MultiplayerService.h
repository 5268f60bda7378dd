#pragma once
// The multiplayer service. Nothing starts its games; the server clock uses its static operation,
// which picks between a cached pair of times in the preference store and a ping. When the app
// comes back from the background and a multiplayer rating is stored, it withdraws the player's
// queue applications and caches a fresh pair of times. Main thread only.
#include "engine/core/DateTime.h"
#include "engine/core/Task.h"
#include "engine/scene/Routine.h"
#include "engine/scene/RoutineHandle.h"
#include "game/core/BrindleSingleton.h"
#include "game/storage/MultiplayerGameType.h"

class MultiplayerService : public BrindleSingleton<MultiplayerService> {
 public:
  MultiplayerService() = default;
  MultiplayerService(const MultiplayerService&) = default;

  // The server time: with both cached texts present (and no forceUpdate) the cached server time
  // plus the device time since it was cached; otherwise a ping's answer. Cached text that is no
  // signed 64-bit tick count faults the task.
  static engine::Task<engine::DateTime> GetServerTime(bool forceUpdate);
  // Nothing starts a game, so nothing scores.
  static void AddScore(int value, MultiplayerGameType gameType, int ratingChange);

  // Whether a multiplayer rating is stored for the running language.
  static bool HasRating();

 protected:
  void OnApplicationPause(bool paused) override;

 private:
  engine::Routine UpdateRoutine();
  engine::Routine TimeRoutine();
  engine::Routine WithdrawalRoutine();

  engine::RoutineHandle update, time, withdrawal;
};
