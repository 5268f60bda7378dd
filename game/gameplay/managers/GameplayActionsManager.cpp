#include "game/gameplay/managers/GameplayActionsManager.h"

#include <initializer_list>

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
  if (TargetedHint* button = targetedHint.Get()) button->SetInstance(button);
  if (Wand* button = wand.Get()) button->SetInstance(button);
  if (FindWord* button = findWord.Get()) button->SetInstance(button);
  if (Finish* button = finish.Get()) button->SetInstance(button);
  if (LuckyWheelButton* button = luckyWheelButton.Get()) button->SetInstance(button);
  if (AdsControlButton* button = adsControlButton.Get()) button->SetInstance(button);
}

void GameplayActionsManager::Initialize(GameBroker* broker) {
  GameplayObject::Initialize(broker);
  level = LSh::CurrentLevel();
  if (Shuffle* button = shuffle.Get()) button->SetEnabled(IsShuffleButtonEnabled());
  if (Hint* button = hint.Get()) button->SetEnabled(IsHintButtonEnabled());
  for (IGameplayActionButton* off : std::initializer_list<IGameplayActionButton*>{
           targetedHint.Get(), wand.Get(), findWord.Get(), finish.Get(), luckyWheelButton.Get(), adsControlButton.Get()})
    if (off) off->SetEnabled(false);
}

bool GameplayActionsManager::IsShuffleButtonEnabled() const {
  return Bootstrap::IsSinglePlayer() ? level >= Config::ShuffleEnableLevel() : true;
}

bool GameplayActionsManager::IsHintButtonEnabled() const {
  if (Bootstrap::IsSinglePlayer()) return level >= Config::HintEnableLevel();
  return Bootstrap::IsChallenge();
}
