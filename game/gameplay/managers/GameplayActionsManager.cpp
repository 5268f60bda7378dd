#include "game/gameplay/managers/GameplayActionsManager.h"

#include "engine/core/ProcessState.h"
#include "game/config/Config.h"
#include "game/gameplay/Bootstrap.h"
#include "game/storage/LSh.h"

bool GameplayActionsManager::IsExpedition = false;

namespace {
const bool kResetHooked = engine::OnProcessReset([] { GameplayActionsManager::IsExpedition = false; });
}  // namespace

void GameplayActionsManager::Initialize(GameBroker* broker) {
  GameplayObject::Initialize(broker);
  level = LSh::CurrentLevel();
}

bool GameplayActionsManager::IsShuffleButtonEnabled() const {
  return Bootstrap::IsSinglePlayer() ? level >= Config::ShuffleEnableLevel() : true;
}

bool GameplayActionsManager::IsHintButtonEnabled() const {
  if (Bootstrap::IsSinglePlayer()) return level >= Config::HintEnableLevel();
  return Bootstrap::IsChallenge();
}
