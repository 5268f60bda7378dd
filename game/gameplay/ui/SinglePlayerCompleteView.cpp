#include "game/gameplay/ui/SinglePlayerCompleteView.h"

#include <exception>

#include "engine/scene/GameObject.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdsService.h"
#include "game/content/CrosswordPuzzle.h"
#include "game/content/SinglePlayerProgress.h"
#include "game/core/AudioService.h"
#include "game/core/DescriptiveError.h"
#include "game/economy/QuestService.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameBroker.h"
#include "game/gameplay/ui/LevelCompleteView.h"
#include "game/ui/MainView.h"
#include "game/services/BrillianceScoreService.h"
#include "game/ui/MenuDisplayUtility.h"

void SinglePlayerCompleteView::OnEnable() {
  PopupView::OnEnable();
  Appear();
}

void SinglePlayerCompleteView::Animate() {
  gameObject().SetActive(true);
  StartRoutine(LevelFinishedRoutine());
}

void SinglePlayerCompleteView::ShutDown() { gameObject().SetActive(false); }

void SinglePlayerCompleteView::OnBackClick() {
  if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::NewPopupClose2);
}

int SinglePlayerCompleteView::LevelBrilliance() {
  GameBroker* broker = Bootstrap::CurrentBroker.Get();
  if (!broker || !broker->LevelInformation || !broker->LevelInformation->Puzzle) return 0;
  const auto& ultra = broker->LevelInformation->Puzzle->UltraLevel;
  if (!ultra || !ultra->Structure) return 0;
  ultra->Structure->WCBL();  // counts the slots and raises the longest length
  return ultra->Structure->MaxWordLength;
}

engine::Routine SinglePlayerCompleteView::LevelFinishedRoutine() {
  QuestService::PlayedLevel();
  // Read before the level moves on.
  const int reward = LevelBrilliance();
  if (Bootstrap::IsSinglePlayer()) {
    try {
      SinglePlayerProgress::LevelCompleted();
    } catch (...) {
      DescriptiveError::Log(std::current_exception(), "SinglePlayerCompleteView.LevelCompleted");
    }
  }
  // Stored together with the advance: the app closing before the collection below loses nothing.
  try {
    BrillianceScoreService::AddBrilliance(reward);
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "SinglePlayerCompleteView.AddBrilliance");
  }
  co_await engine::WaitForSeconds(kCollectDelaySeconds);
  try {
    // Shows the points already stored; pays nothing.
    MenuDisplayUtility::CollectBrilliance(reward);
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "SinglePlayerCompleteView.CollectBrilliance");
  }
  co_await engine::WaitForSeconds(kLogoDelaySeconds);
  MenuDisplayUtility::ShowLogo(0.2f);
  co_await engine::WaitForSeconds(kAdDelaySeconds);
  engine::Ref<SinglePlayerCompleteView> self(this);
  AdsService::ShowIntersitialAd(
      [self](AdViewResult) {
        if (auto* panel = self.Get()) panel->ShowNextButtonBuffered(kNextBufferSeconds);
      },
      AdsPlacement::SinglePlayerIntersititial);
}

void SinglePlayerCompleteView::ShowNextButtonBuffered(float buffer) {
  // Runs on the tween clock rather than on the panel: closing the popups hides the panel, which
  // would stop a routine of its own halfway.
  engine::Tweens::DelayedCall(buffer, [] {
    LevelCompleteView::CloseAll();
    MainView::ReturnAfterLevel();
    MenuDisplayUtility::EndGame(true);
  });
}
