#pragma once
// Chooses the one popup a single-play or mini-game level opens with (a tutorial, the rating request
// or the lucky wheel) and frees the wheel through that choice: at once when nothing opens, right
// after the first-word tutorial opens (the player must drag), and otherwise when the popup closes.
// Without a manager in the scene the start frees the wheel at once. Main thread only; the
// no-popups switch is cleared by the process reset.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "game/core/BrindleSingleton.h"
#include "game/core/DescriptiveError.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameplayNavigation.h"

class GameplayViewsManager : public BrindleSingleton<GameplayViewsManager> {
 public:
  GameplayViewsManager() = default;
  GameplayViewsManager(const GameplayViewsManager&) = default;

  // What a level start opens, in the order the rules are asked.
  enum class StartView : std::int32_t {
    None = 0,
    GameplayTutorial = 1,
    ShuffleTutorial = 2,
    HintTutorial = 3,
    TargetedHintTutorial = 4,
    WandTutorial = 5,
    AskRating = 6,
    NoAdsOffer = 7,
    AdsControl = 8,
    LuckyWheel = 9,
  };

  // The level read at the last start.
  std::int32_t levelId = 0;

  // Called at the end of a level's set-up.
  static void ShowGameStartView();
  // No start popup for the rest of the run (the screenshot tool).
  static void NoPopups();
  static bool noPopups;

  // The choice for `levelId`: the first rule that holds. Asks the lucky wheel's own rule (which
  // spends its first-of-the-run answer) only when no earlier rule holds.
  StartView GetToBeShowed();

  bool ShouldShowGameplayTutorial() const;
  bool ShouldShowShuffleTutorial() const;
  bool ShouldShowHintTutorial() const;
  // At the start level, then every `AskRatingBuffer` levels after it; a buffer of 0 never repeats,
  // a negative one repeats at every level after the start.
  bool ShouldShowAskRatingPopup() const;
  bool ShouldShowLuckyWheel() const;
  static bool ShouldShowTargetedHintTutorial() { return false; }
  static bool ShouldShowWandTutorial() { return false; }
  static bool ShouldShowNoAdsOffer() { return false; }
  static bool ShouldShowAdsControl() { return false; }

  // Opens popup T after `seconds` (and after any incense run) and then, with `unlock`, frees the
  // wheel. A popup the scene lacks frees the wheel in its place, so the start never stays locked.
  template <class T>
  void Show(float seconds, bool unlock) {
    auto open = [unlock] { Open<T>(unlock); };
    if (seconds > 0.f) {
      DoAfterWait(seconds, open);
    } else {
      open();
    }
  }

  static constexpr float kFirstTutorialWait = 0.1f;
  static constexpr float kPopupWait = 0.6f;

 private:
  template <class T>
  static void Open(bool unlock) {
    bool opened = false;
    try {
      if (UINavigation* navigation = GameplayNavigation::Navigation()) {
        navigation->OpenPopup<T>();
        opened = true;
      }
    } catch (...) {
      DescriptiveError::Log(std::current_exception(), "GameplayViewsManager.Show");
    }
    if (!opened) engine::Log::Warning(std::string("GameplayViewsManager: no ") + std::string(T::ViewName) + " to open");
    if (unlock || !opened) Bootstrap::UnlockGameplay();
  }
  void ShowChoice(StartView choice);
};
