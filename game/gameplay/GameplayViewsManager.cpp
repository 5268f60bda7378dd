/*
 * Decides what happens between the end of a level's set-up and the first drag. ShowGameStartView
 * records the current level, asks the rules in a fixed order and hands the one winner to
 * ShowChoice, which picks the popup type and its wait. Branches that open nothing call
 * Bootstrap::UnlockGameplay themselves; the rest leave the unlock to Show or to the popup. A new
 * branch must keep that duty, or the wheel stays locked.
 */
#include "game/gameplay/GameplayViewsManager.h"

#include <stdexcept>

#include "engine/core/ProcessState.h"
#include "game/config/AB.h"
#include "game/config/Config.h"
#include "game/config/NewTutorials.h"
#include "game/economy/FreeGoldConfig.h"
#include "game/economy/HundoRewardedPopupView.h"
#include "game/economy/LuckyWheelPopupView.h"
#include "game/economy/NoAdsDiscountPopupView.h"
#include "game/ads/AdsControl.h"
#include "game/gameplay/tutorials/GameplayTutorialView.h"
#include "game/gameplay/tutorials/HintTutorialView.h"
#include "game/gameplay/tutorials/ShuffleTutorialView.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"

bool GameplayViewsManager::noPopups = false;

namespace {
// The switch is a static that outlives any scene, so without this hook a NoPopups call would carry
// over a process reset.
const bool kResetHooked = engine::OnProcessReset([] { GameplayViewsManager::noPopups = false; });

// The rating popup belongs to the settings' popups; the start opens it by its view id.
struct AskRatingView {
  static constexpr std::string_view ViewName = "AskRatingView";
};

// Tells ShowChoice which tutorial classes to open. Only out_of_range counts as the first version;
// any other exception leaves ShowChoice before a popup or an unlock.
bool SecondVersions() {
  try {
    return AB::IsOn<NewTutorials>();
  } catch (const std::out_of_range&) {
    return false;  // the tests have not started (a scene without the loader)
  }
}
}  // namespace

void GameplayViewsManager::ShowGameStartView() {
  GameplayViewsManager* manager = Exists() ? Instance() : FindInstance();
  if (!manager) {
    Bootstrap::UnlockGameplay();
    return;
  }
  manager->levelId = LSh::CurrentLevel();
  const StartView choice = manager->GetToBeShowed();
  // Tested after the choice on purpose or not, the order matters: with popups off, GetToBeShowed
  // has still run and may have spent the lucky wheel's first answer.
  if (noPopups) {
    Bootstrap::UnlockGameplay();
    return;
  }
  manager->ShowChoice(choice);
}

void GameplayViewsManager::NoPopups() { noPopups = true; }

GameplayViewsManager::StartView GameplayViewsManager::GetToBeShowed() {
  // At most one popup opens per start. If two rules hold for the same level, the later one gets
  // its turn only at a start where the earlier no longer holds, for example once its milestone is
  // reached.
  if (ShouldShowGameplayTutorial()) return StartView::GameplayTutorial;
  if (ShouldShowShuffleTutorial()) return StartView::ShuffleTutorial;
  if (ShouldShowHintTutorial()) return StartView::HintTutorial;
  if (ShouldShowAskRatingPopup()) return StartView::AskRating;
  if (ShouldShowLuckyWheel()) return StartView::LuckyWheel;
  return StartView::None;
}

bool GameplayViewsManager::ShouldShowGameplayTutorial() const {
  return levelId == 1 && Bootstrap::IsSinglePlayer() && !LS::HasMilestoneReached(Milestone::GameplayTutorialCompleted);
}

bool GameplayViewsManager::ShouldShowShuffleTutorial() const {
  return levelId == Config::ShuffleEnableLevel() && Bootstrap::IsSinglePlayer() &&
         !LS::HasMilestoneReached(Milestone::ShuffleTutorialCompleted);
}

bool GameplayViewsManager::ShouldShowHintTutorial() const {
  return levelId == Config::HintEnableLevel() && Bootstrap::IsSinglePlayer() &&
         !LS::HasMilestoneReached(Milestone::HintTutorialCompleted);
}

bool GameplayViewsManager::ShouldShowAskRatingPopup() const {
  if (!Bootstrap::IsSinglePlayer()) return false;
  const std::int32_t start = Config::AskRatingStartLevel();
  if (levelId == start) return true;
  if (levelId <= start) return false;
  const std::int32_t buffer = Config::AskRatingBuffer();
  // Must stay ahead of the modulo below, which would divide by zero.
  if (buffer == 0) return false;
  if (buffer < 0) return true;
  // Repeats fall on multiples of the buffer, not on distances from the start level: with start 12
  // and buffer 7, levels 14 and 21 ask again, while 19 does not.
  return levelId % buffer == 0;
}

bool GameplayViewsManager::ShouldShowLuckyWheel() const {
  // The wheel's own rule first: its answer is spent even where level or mode rule it out.
  const bool wheel = FreeGoldConfig::ShouldShowLuckyWheel();
  return wheel && levelId >= Config::LuckyWheelButtonEnableLevel() && Bootstrap::IsSinglePlayer();
}

void GameplayViewsManager::ShowChoice(StartView choice) {
  const bool second = SecondVersions();
  switch (choice) {
    case StartView::GameplayTutorial:
      if (second) Show<GameplayTutorialView2>(kFirstTutorialWait, true);
      else Show<GameplayTutorialView>(kFirstTutorialWait, true);
      break;
    case StartView::ShuffleTutorial:
      if (second) Show<ShuffleTutorialView2>(kPopupWait, false);
      else Show<ShuffleTutorialView>(kPopupWait, false);
      break;
    case StartView::HintTutorial:
      if (second) Show<HintTutorialView2>(kPopupWait, false);
      else Show<HintTutorialView>(kPopupWait, false);
      break;
    case StartView::TargetedHintTutorial:
    case StartView::WandTutorial:
      // No rule chooses them, and their buttons stay off.
      Bootstrap::UnlockGameplay();
      break;
    case StartView::AskRating:
      Show<AskRatingView>(kPopupWait, false);
      break;
    case StartView::NoAdsOffer:
      Show<NoAdsDiscountPopupView>(kPopupWait, false);
      break;
    case StartView::AdsControl:
      Show<AdsControl>(kPopupWait, false);
      break;
    case StartView::LuckyWheel:
      // The popup type is fixed now, not when the 0.6 s wait ends, so a spin gained or used
      // meanwhile does not change it.
      if (FreeGoldConfig::HasSpin()) Show<LuckyWheelPopupView>(kPopupWait, false);
      else Show<HundoRewardedPopupView>(kPopupWait, false);
      break;
    case StartView::None:
      // No popup will close later to free the wheel, so it is freed here.
      Bootstrap::UnlockGameplay();
      break;
  }
}
