#include "game/gameplay/managers/GameplayActionsManager.h"

#include "engine/core/ProcessState.h"
#include "game/config/Config.h"
#include "game/gameplay/Bootstrap.h"
#include "game/storage/LSh.h"

bool GameplayActionsManager::IsExpedition = false;

namespace {
const bool kResetHooked = engine::OnProcessReset([] { GameplayActionsManager::IsExpedition = false; });
}  // namespace

void GameplayActionsManager::Awake() {
  GameplayObject<GameplayActionsManager>::Awake();
  if (Shuffle* button = shuffle.Get()) button->SetInstance(button);
  if (Hint* button = hint.Get()) button->SetInstance(button);
  if (BonusWords* button = bonusWords.Get()) button->SetInstance(button);
}

void GameplayActionsManager::Initialize(GameBroker* broker) {
  GameplayObject::Initialize(broker);
  level = LSh::CurrentLevel();
  if (Shuffle* button = shuffle.Get()) button->SetEnabled(IsShuffleButtonEnabled());
  if (Hint* button = hint.Get()) button->SetEnabled(IsHintButtonEnabled());
  // Off at the level's start unless the board restored bonus words just before.
  if (BonusWords* button = bonusWords.Get()) button->SetEnabled(button->bonusCount > 0);
}

bool GameplayActionsManager::IsShuffleButtonEnabled() const {
  return Bootstrap::IsSinglePlayer() ? level >= Config::ShuffleEnableLevel() : true;
}

bool GameplayActionsManager::IsHintButtonEnabled() const {
  if (Bootstrap::IsSinglePlayer()) return level >= Config::HintEnableLevel();
  return Bootstrap::IsChallenge();
}
