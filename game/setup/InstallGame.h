#pragma once
// Start-up task: records the first installation (version, time) and pays the installation gold, once.
#include "game/setup/GameTask.h"

class InstallGame : public GameTask {
 public:
  InstallGame() : GameTask(3) {}
  engine::Task<GameTaskResult> Run() override;
  const char* Name() const override { return "InstallGame"; }
};
