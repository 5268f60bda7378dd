#pragma once
// The challenge panel of the level-complete popup, shown when a daily challenge is won in full. It
// counts the month's wins toward forty and pays the win: the challenge gold, or on the exact counts
// of the milestones a monthly gift of gems and power-ups. Count and reward are decided and stored in
// one step as the panel opens; the sequence after it only shows them, so closing the panel, back or
// the app stopping never lose the gift, and nothing pays twice. Its buttons act only once shown.
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/PopupView.h"
#include "game/modes/ChallengeViewParts.h"
#include "game/core/ProgressAnimator.h"
#include "game/gameplay/ui/ICompleteView.h"
#include "game/modes/Gift.h"
#include "game/modes/GiftAnimation.h"
#include "game/storage/PowerUpType.h"

class ChallengeCompletedView : public PopupView<ChallengeCompletedView>, public ICompleteView {
 public:
  static constexpr std::string_view ViewName = "ChallengeCompletedView";

  ChallengeCompletedView() = default;
  ChallengeCompletedView(const ChallengeCompletedView&) = default;

  // Scene data.
  engine::Ref<engine::GameObject> icon;
  engine::Ref<engine::Button> mainMenuButton, challengesButton;
  engine::Ref<engine::CanvasGroup> mainMenuButtonAlpha, challengesButtonAlpha;
  engine::Ref<engine::Text> titleText, progressText, monthText;
  engine::Ref<engine::CanvasGroup> progressAlpha;
  engine::Ref<ProgressAnimator> progressAnimator;
  std::vector<engine::Ref<Gift>> gifts;
  // The bar that ends in the milestone's gift and opens it; without it the gift opens on its own.
  engine::Ref<GiftAnimation> giftAnimation;

  std::map<int, int> milestones;     // count -> milestone index
  std::map<int, int> gemRewards;     // milestone index -> gems
  std::map<int, std::map<PowerUpType, int>> gemRewardsPowerup;  // milestone index -> power-ups
  int currentMilestone = -1;
  bool finished = false;
  int progress = 0;

  // The month's wins toward the goal.
  static constexpr int kMonthlyGoal = 40;
  // How long the gift's bar fills before the gift opens.
  static constexpr float kGiftBarSeconds = 1.f;

  void SetConfig();
  void DrawChallenge();
  void Animate() override;
  void ShutDown() override;
  void OnMainMenuButton();
  void Challenges();
  // Closes the panel for the main screen; the win is stored and paid already.
  void OnBackClick() override;
  void AnimateGift(int index);

  // The month line: the month's name and the challenge word, with the dotted capital I in Turkish.
  static std::string MonthLine(int month);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    PopupView::VisitRefs(v);
    v(icon, mainMenuButton, challengesButton, mainMenuButtonAlpha, challengesButtonAlpha, titleText, progressText,
      monthText, progressAlpha, progressAnimator, gifts, giftAnimation);
  }

 private:
  // Stores this win's count and its reward, once per opening.
  void DecideReward();
  engine::Routine FinishRoutine();
  void LeaveToMain();

  ChallengeViewParts::Listeners listeners;
  // The decided gold or gems are stored but the counter has not shown them yet.
  bool rewardUnshown = false;
  int plainGold = 0;
};
