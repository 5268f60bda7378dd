#pragma once
// Start-up task: starts the ad-mediation service with the consent the player gave, and loads
// the ad counters.
#include "game/setup/GameTask.h"

class InitializeAds : public GameTask {
 public:
  InitializeAds() : GameTask(3) {}
  engine::Task<GameTaskResult> Run() override;
  const char* Name() const override { return "InitializeAds"; }
};
