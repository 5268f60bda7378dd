#pragma once
// Start-up task: chooses the level set of the stored language once per installation and language,
// then has the level server keep its level files downloaded.
#include "game/setup/GameTask.h"

class SelectLevelset : public GameTask {
 public:
  SelectLevelset() : GameTask(0) {}
  engine::Task<GameTaskResult> Run() override;
  const char* Name() const override { return "SelectLevelset"; }
};
