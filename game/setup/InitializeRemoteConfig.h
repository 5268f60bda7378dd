#pragma once
// Start-up task: fetches the remote configuration sheets (Error when the fetch failed; the
// getters keep their built-in defaults until the sheets arrive).
#include "game/setup/GameTask.h"

class InitializeRemoteConfig : public GameTask {
 public:
  InitializeRemoteConfig() : GameTask(3) {}
  engine::Task<GameTaskResult> Run() override;
  const char* Name() const override { return "InitializeRemoteConfig"; }
};
