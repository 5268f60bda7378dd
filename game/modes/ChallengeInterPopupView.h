#pragma once
// The popup between the games of a challenge run: the run's stars, whether the last game was won,
// and the way on. After a game it shows an interstitial before offering the next game; after a lost
// game the next try waits behind rewarded videos (the record's TargetInterCount), each watched one
// lowering the count at once, stored before anything else happens. Opened before a game as the gate
// of a daily challenge left with videos owed. Main thread only.
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ads/AdViewResult.h"
#include "game/core/PopupView.h"
#include "game/modes/ChallengeViewParts.h"
#include "game/storage/Challenge.h"

class ChallengeInterPopupView : public PopupView<ChallengeInterPopupView> {
 public:
  static constexpr std::string_view ViewName = "ChallengeInterPopupView";

  ChallengeInterPopupView() = default;
  ChallengeInterPopupView(const ChallengeInterPopupView&) = default;

  // True when opened at the end of a game, false when opened as the gate before one.
  static bool IsGameEnd;

  // Scene data.
  engine::Ref<engine::Text> titleText, winText, watchText, explanationText, nextText;
  engine::Ref<engine::GameObject> challengeLogo, expLogo;
  engine::Ref<engine::CanvasGroup> starsAlpha, nextButtonAlpha, watchAdsButtonAlpha, mainMenuButtonAlpha,
      expeditionsButton1Alpha, expeditionsButton2Alpha;
  engine::Ref<engine::Button> nextButton, watchAdsButton, mainMenuButton, expeditionsButton1, expeditionsButton2;
  std::vector<engine::Ref<engine::GameObject>> startContainers;
  std::vector<engine::Ref<engine::GameObject>> stars;

  // The active challenge, taken when the popup opens.
  std::shared_ptr<Challenge> challenge;

  // Opens the popup through the scene's navigator; nothing when it is not in the scene.
  static void Open();

  void NextGame();
  void WatchAdsBeforeGame();
  // Leaves the run for the main menu.
  void Menu();
  // Leaves the run for the challenge hub.
  void Challenges();
  void OnBackClick() override;
  void SetNextText();

  // What a rewarded video's answer does to the gate: a watched one lowers the owed count by one and
  // stores the record; true when the next game may start. Any other answer changes nothing.
  static bool CountVideo(Challenge& record, AdViewResult result);

  static constexpr float kAdAfterResultSeconds = 1.2f;
  static constexpr float kAdPerGameSeconds = 0.5f;
  static constexpr float kGateButtonsSeconds = 0.6f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    PopupView::VisitRefs(v);
    v(titleText, winText, watchText, explanationText, nextText, challengeLogo, expLogo, starsAlpha, nextButtonAlpha,
      watchAdsButtonAlpha, mainMenuButtonAlpha, expeditionsButton1Alpha, expeditionsButton2Alpha, nextButton,
      watchAdsButton, mainMenuButton, expeditionsButton1, expeditionsButton2, startContainers, stars);
  }

 private:
  void Draw();
  void Reset();
  engine::Routine ElementRoutine();
  engine::Routine StarRoutine();
  engine::Routine ButtonsRoutine();
  engine::Routine NextGameAfterAd();

  ChallengeViewParts::Listeners listeners;
};
