/*
 * Counts a won challenge toward the month's goal, pays for it and plays the sequence that shows
 * the payment. OnEnable loads the reward tables, then decides and stores count and reward, and
 * only then makes the panel appear. Animate starts the timed routine, which reads the decided
 * progress, milestone and gold without paying again. Two flags link the phases: finished holds
 * back the two buttons until the sequence is through, and rewardUnshown tells ShutDown whether the
 * gold counter still has to catch up.
 */
#include "game/modes/ChallengeCompletedView.h"

#include <exception>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/modes/ChallengeViewParts.h"
#include "game/config/AB.h"
#include "game/config/Expeditions.h"
#include "game/config/GemConfig.h"
#include "game/core/AudioService.h"
#include "game/economy/Wallet.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/localisation/TextLocalisation.h"
#include "game/modes/MonthlyChallengeCount.h"
#include "game/modes/MultiplayerBoxView.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/ui/MainView.h"
#include "game/ui/MenuActionUtility.h"
#include "game/ui/MenuDisplayUtility.h"
#include "game/ui/SplashView.h"

namespace {
using namespace ChallengeViewParts;

// Adds to the stored amounts directly when there is no wallet, so the reward is kept either way; a
// type without a storage key is then skipped.
void AddPowerUps(const std::map<PowerUpType, int>& powerups) {
  Wallet* wallet = Wallet::FindInstance();
  for (const auto& [type, count] : powerups) {
    if (wallet) {
      wallet->AddPowerUpAmount(type, count);
    } else if (StorageKey<std::int32_t>* key = Wallet::GetPowerupKey(type)) {
      LS::Set(*key, LS::Get(*key) + count);
    }
  }
}
}  // namespace

// The month must be 1 to 12, as the month lookup throws for anything else.
std::string ChallengeCompletedView::MonthLine(int month) {
  std::string line = TextLocalisation::GetMonthText(month, true) + " " + TextOr(TextNames::ingame540);
  if (LSh::Language() == Language::TR) line += "\u0130";
  return line;
}

void ChallengeCompletedView::Awake() {
  PopupView::Awake();
  SetConfig();
}

// Runs on Awake and on each enable, so it starts from empty tables and a changed configuration
// leaves no old milestones behind.
void ChallengeCompletedView::SetConfig() {
  milestones.clear();
  gemRewards.clear();
  gemRewardsPowerup = {{0, {{PowerUpType::Hint, 3}}},
                       {1, {{PowerUpType::Hint, 3}, {PowerUpType::TargetedHint, 1}}},
                       {2, {{PowerUpType::Hint, 5}, {PowerUpType::TargetedHint, 2}}},
                       {3, {{PowerUpType::Hint, 6}, {PowerUpType::TargetedHint, 3}, {PowerUpType::Wand, 5}}}};
  try {
    // Both lists are read before either table is filled. If one of them fails, there are no
    // milestones and each win pays plain gold; if only the power-up read fails, milestones and
    // gems stay and the built-in power-ups apply.
    const std::vector<int> counts = GemConfig::MonthlyChallengeMilestones();
    const std::vector<int> gems = GemConfig::MonthlyChallengeGemRewards();
    for (std::size_t i = 0; i < counts.size(); ++i) {
      milestones[counts[i]] = static_cast<int>(i);
      // The gem list may be shorter: counts 10 and 20 with a single gem value give milestone 1 no
      // gems, but it can still bring power-ups.
      if (i < gems.size()) gemRewards[static_cast<int>(i)] = gems[i];
    }
    gemRewardsPowerup = GemConfig::MonthlyChallengePowerupRewards();
  } catch (const std::exception&) {
    // The built-in map above stands.
  }
}

void ChallengeCompletedView::OnEnable() {
  PopupView::OnEnable();
  SetConfig();
  if (engine::GameObject* mark = icon.Get()) mark->SetActive(false);
  // Needs the tables from SetConfig and must precede Appear, so that the win is stored before the
  // panel can be seen or closed. Each enable counts one win.
  DecideReward();
  finished = false;
  ChallengeViewParts::Listen(listeners, this, mainMenuButton, &ChallengeCompletedView::OnMainMenuButton);
  ChallengeViewParts::Listen(listeners, this, challengesButton, &ChallengeCompletedView::Challenges);
  Appear();
  DrawChallenge();
}

void ChallengeCompletedView::OnDisable() {
  // Each enable registers the buttons anew; without this, reopening the panel would make one tap
  // act several times.
  ChallengeViewParts::Unlisten(listeners);
  PopupView::OnDisable();
}

void ChallengeCompletedView::DecideReward() {
  // Read once, so the count is read from and written to the same month even if midnight passes in
  // between.
  const engine::DateTime now = engine::Clock::Now();
  progress = MonthlyChallengeCount::Get(now) + 1;
  // Only the exact count matches. With a milestone at 10, a stored 9 becomes 10 and brings the
  // gift, while the next win, 11, pays plain gold.
  const auto milestone = milestones.find(progress);
  currentMilestone = milestone == milestones.end() ? -1 : milestone->second;
  // The count and the reward it brings are stored together, before anything is shown.
  MonthlyChallengeCount::Set(now, progress);
  if (currentMilestone < 0) {
    plainGold = GemConfig::MorningEveningChallengeReward();
    Wallet::StoreEarnedGold(plainGold);
  } else {
    plainGold = 0;
    const auto gems = gemRewards.find(currentMilestone);
    // Gems go into the same balance as the plain gold.
    if (gems != gemRewards.end()) Wallet::StoreEarnedGold(gems->second);
    const auto powerups = gemRewardsPowerup.find(currentMilestone);
    if (powerups != gemRewardsPowerup.end()) AddPowerUps(powerups->second);
  }
  rewardUnshown = true;
}

void ChallengeCompletedView::DrawChallenge() {
  if (engine::Text* title = titleText.Get()) title->SetText(LSh::ActiveChallenge ? LSh::ActiveChallenge->Name() : "");
  if (engine::Text* month = monthText.Get()) month->SetText(MonthLine(engine::Clock::Now().Month()));
}

void ChallengeCompletedView::Animate() {
  gameObject().SetActive(true);
  HideVersusHeader();
  StartRoutine(FinishRoutine());
}

void ChallengeCompletedView::ShutDown() {
  // Returns the panel to the hidden state from which FinishRoutine fades each part in.
  gameObject().SetActive(false);
  TextAlpha(titleText, 0.f);
  if (engine::CanvasGroup* alpha = mainMenuButtonAlpha.Get()) alpha->SetAlpha(0.f);
  if (engine::CanvasGroup* alpha = challengesButtonAlpha.Get()) alpha->SetAlpha(0.f);
  if (engine::CanvasGroup* group = progressAlpha.Get()) group->SetAlpha(0.f);
  if (engine::GameObject* mark = icon.Get()) {
    mark->transform().SetLocalScale({0.f, 0.f});
    mark->SetActive(false);
  }
  TextAlpha(monthText, 0.f);
  finished = false;
  // A reward stored but not shown yet reaches the counter now.
  if (rewardUnshown)
    if (Wallet* wallet = Wallet::FindInstance()) wallet->UpdateGoldText();
  rewardUnshown = false;
}

// The waits add up to 6.7 seconds before plain gold or a gift is shown; a gift adds 2.5 more
// before the buttons fade in and start to act.
engine::Routine ChallengeCompletedView::FinishRoutine() {
  const bool expeditions = ExpeditionsOn();
  if (engine::Button* more = challengesButton.Get()) more->gameObject().SetActive(expeditions);
  // Alone, the main-menu button takes the middle.
  if (engine::Button* menu = mainMenuButton.Get(); menu && !expeditions)
    menu->transform().SetAnchoredPosition({0.f, menu->transform().anchoredPosition().y});
  co_await engine::WaitForSeconds(3.f);
  MenuDisplayUtility::ShowLogo(0.2f);
  co_await engine::WaitForSeconds(0.5f);
  FadeText(titleText, 1.f);
  if (engine::GameObject* mark = icon.Get()) {
    mark->SetActive(true);
    engine::Tweens::Scale(mark->transform(), 1.f, 1.f);
  }
  co_await engine::WaitForSeconds(0.5f);
  FadeText(monthText, 1.f);
  co_await engine::WaitForSeconds(0.5f);
  if (engine::CanvasGroup* group = progressAlpha.Get()) engine::Tweens::Fade(*group, 1.f, 1.f);
  co_await engine::WaitForSeconds(0.2f);
  if (ProgressAnimator* bar = progressAnimator.Get()) bar->Play(progress, kMonthlyGoal, 1.25f);
  // The twelfth win of the month reads "12/40".
  if (engine::Text* text = progressText.Get()) text->SetText(fmt::format("{0}/{1}", progress, kMonthlyGoal));
  co_await engine::WaitForSeconds(2.f);
  if (currentMilestone < 0) {
    // Shows gold that DecideReward has already stored. Clearing the flag afterwards keeps ShutDown
    // from refreshing the counter again.
    if (Wallet* wallet = Wallet::FindInstance()) wallet->ShowEarnedGold(plainGold, GoldAnimationType::LevelComplete);
    rewardUnshown = false;
  } else {
    AnimateGift(currentMilestone);
    co_await engine::WaitForSeconds(2.5f);
  }
  if (engine::CanvasGroup* alpha = mainMenuButtonAlpha.Get()) engine::Tweens::Fade(*alpha, 1.f, 1.f);
  if (engine::CanvasGroup* alpha = challengesButtonAlpha.Get()) engine::Tweens::Fade(*alpha, 1.f, 1.f);
  // The buttons take taps once they can be seen.
  finished = true;
}

void ChallengeCompletedView::AnimateGift(int index) {
  if (engine::CanvasGroup* group = progressAlpha.Get()) engine::Tweens::Fade(*group, 0.f, 1.f);
  // The power-ups and gems were stored with the count; the gift only shows them.
  rewardUnshown = false;
  // More milestones than gift prototypes can be configured: with four gifts, index 4 has none, so
  // only the counter is updated.
  if (index < 0 || index >= static_cast<int>(gifts.size())) {
    if (Wallet* wallet = Wallet::FindInstance()) wallet->UpdateGoldText();
    return;
  }
  Gift* prototype = gifts[static_cast<std::size_t>(index)].Get();
  if (!prototype) return;
  const auto powerups = gemRewardsPowerup.find(index);
  // Empty when the milestone has no power-ups configured, so the gift can reveal gems alone.
  const std::optional<std::map<PowerUpType, int>> contents =
      powerups == gemRewardsPowerup.end() ? std::nullopt : std::optional(powerups->second);
  const auto found = gemRewards.find(index);
  const int gems = found == gemRewards.end() ? 0 : found->second;
  if (GiftAnimation* bar = giftAnimation.Get()) {
    // The month's bar gives way to one that is full at this milestone and ends in its gift.
    bar->giftTemplate = prototype;
    // Progress is passed as both value and goal, so at 10 wins the bar runs to 10 of 10, not 10 of
    // 40.
    bar->Animate(progress, progress, true, contents, gems, kGiftBarSeconds);
    return;
  }
  // Works on a copy placed where the prototype stands, leaving the prototype unchanged for another
  // opening.
  Gift* gift = engine::Instantiate(*prototype, &gameObject());
  gift->transform().SetAnchoredPosition(prototype->transform().anchoredPosition());
  gift->gameObject().SetActive(true);
  gift->Reveal(contents, gems);
}

void ChallengeCompletedView::LeaveToMain() {
  GameplayNavigation::CloseAllPopups();
  GameplayNavigation::ToScreen<MainView>();
  SplashView::SwitchToMain();
}

void ChallengeCompletedView::OnMainMenuButton() {
  // A tap during the sequence is ignored, so the reward is shown before this button can close the
  // panel.
  if (!finished) return;
  LeaveToMain();
}

void ChallengeCompletedView::Challenges() {
  if (!finished) return;
  GameplayNavigation::CloseAllPopups();
  SplashView::SwitchToMain();
  Sound(AudioId::NewPopupClose2);
  GameplayNavigation::ToScreen<MainView>();
  // Opened last, once the popups are closed and the main screen is up.
  MenuActionUtility::ChallengeMenu();
}

// Unlike the buttons, back works at any time, even in the middle of the sequence. It also clears
// the active challenge, which the buttons leave alone.
void ChallengeCompletedView::OnBackClick() {
  LSh::ResetActiveChallenge();
  LeaveToMain();
  Sound(AudioId::NewPopupClose2);
}
