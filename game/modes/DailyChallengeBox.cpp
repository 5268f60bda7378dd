/*
 * Shows the current daily challenge on the card and starts it on a click. Drawing, countdown and
 * click each ask DailyChallengesData for the current challenge anew, and do nothing when there is
 * none. The texts that change over time are written by routines, whose handles are kept where a
 * new run must replace the old one. A click stores the challenge as the active one before the game
 * screen or the intermission opens.
 */
#include "game/modes/DailyChallengeBox.h"

#include <memory>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/scene/Waits.h"
#include "game/modes/ChallengeViewParts.h"
#include "game/config/GemConfig.h"
#include "game/core/AudioService.h"
#include "game/core/CountdownText.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/gameplay/GameplayView.h"
#include "game/localisation/CultureReference.h"
#include "game/localisation/TextLocalisation.h"
#include "game/modes/ChallengeInterPopupView.h"
#include "game/modes/DailyChallengesData.h"
#include "game/modes/MonthlyChallengeCount.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"

namespace {
using namespace ChallengeViewParts;

// A reference that is not set in the scene is skipped.
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.Get()) o->SetActive(on);
}
}  // namespace

void DailyChallengeBox::OnEnable() {
  BrindleSingleton::OnEnable();
  if (engine::Button* button = playButton.Get()) {
    // The handler holds a reference, not a bare pointer, so a click after the card is destroyed
    // does nothing.
    engine::Ref<DailyChallengeBox> self(this);
    playHandle = button->onClick().Add([self] {
      if (DailyChallengeBox* box = self.Get()) box->ChallengeGame();
    });
  }
  countdown = StartRoutine(Countdown());
  Draw();
}

void DailyChallengeBox::OnDisable() {
  StopAllRoutines();
  // Without the removal, enabling the card again would add a second handler and one click would
  // start the challenge twice.
  if (engine::Button* button = playButton.Get(); button && playHandle) button->onClick().Remove(playHandle);
  playHandle = {};
  BrindleSingleton::OnDisable();
}

void DailyChallengeBox::EnterApplication() {
  // A hidden card needs no refresh here, since OnEnable starts the countdown and draws anyway.
  if (!isActiveAndEnabled()) return;
  // The countdown reads its expiry only at the start, so a restart is what picks up a new
  // challenge. The old loop is stopped first, or two would write the same texts.
  StopRoutine(countdown);
  countdown = StartRoutine(Countdown());
  Draw();
}

void DailyChallengeBox::Draw() {
  const std::optional<Challenge> challenge = DailyChallengesData::CurrentChallenge();
  if (!challenge) return;
  // The stored id is the one ChallengeGame wrote, so the label differs once this very challenge
  // has been started.
  if (engine::Text* label = playButtonText.Get())
    label->SetText(TextOr(LS::Get(SKe::CurrentChallengeId) == challenge->ChallengeId ? TextNames::ingame192
                                                                                       : TextNames::ingame165));
  Show(dayBg, challenge->IsMorningChallenge());
  Show(nightBg, challenge->IsEveningChallenge());
  Show(played, challenge->IsWon);
  Show(notPlayed, !challenge->IsWon);
  // CurrentLevel counts from 1, so at level 3 the stars 0 and 1 are lit, for two games won, and at
  // level 1 none is.
  for (std::size_t i = 0; i < stars.size(); ++i) Show(stars[i], static_cast<int>(i) + 1 < challenge->CurrentLevel);
  const std::string wins = TextOr(TextNames::ingame99) + ":";
  if (engine::Text* gems = gemCountText.Get()) gems->SetText(fmt::format("+{0}", GemConfig::MorningEveningChallengeReward()));
  if (engine::Text* name = challengeName.Get()) name->SetText(CultureReference::GetTextInfo().ToUpper(challenge->Name()));
  // Draw can run again while the last blink is still writing, so that one is stopped first.
  StopRoutine(blink);
  blink = StartRoutine(BlinkWins(wins));
  if (challenge->IsWon) StartRoutine(ShowMonth());
}

engine::Routine DailyChallengeBox::ShowMonth() {
  co_await engine::NextFrame();  // the bar's animator is enabled after the card
  const int count = MonthlyChallengeCount::Current();
  if (ProgressAnimator* bar = progressAnimator.Get()) bar->Play(count, kMonthlyGoal, 1.25f);
  if (engine::Text* text = progressText.Get()) text->SetText(fmt::format("{0}/{1}", count, kMonthlyGoal));
}

// The text is taken by value because the routine outlives the local string in Draw. The label
// stays empty until the first write after 0.1 seconds, and the routine ends after five steps,
// about half a second.
engine::Routine DailyChallengeBox::BlinkWins(std::string text) {
  if (engine::Text* label = winsText.Get()) label->SetText("");
  for (int i = 0; i < kBlinkWrites; ++i) {
    co_await engine::WaitForSeconds(kBlinkStepSeconds);
    if (engine::Text* label = winsText.Get()) label->SetText(text);
  }
}

// The loop has no end of its own: it runs until OnDisable or EnterApplication stops it. Its step
// of 0.2 seconds is shorter than a second, so the shown seconds do not lag noticeably.
engine::Routine DailyChallengeBox::Countdown() {
  const std::optional<Challenge> challenge = DailyChallengesData::CurrentChallenge();
  if (!challenge) co_return;
  const engine::DateTime expiry = challenge->ExpireTime();
  while (true) {
    const std::string left = CountdownText::HoursMinutesSeconds(expiry - engine::Clock::Now());
    for (const auto& ref : timerTexts)
      if (engine::Text* text = ref.Get()) text->SetText(left);
    co_await engine::WaitForSeconds(kTimerStepSeconds);
  }
}

void DailyChallengeBox::ChallengeGame() {
  const std::optional<Challenge> challenge = DailyChallengesData::CurrentChallenge();
  if (!challenge || challenge->IsWon) return;
  LS::Set(SKe::CurrentChallengeId, challenge->ChallengeId);
  // The active challenge is a separate object, a copy of the local record.
  LSh::SetActiveChallenge(std::make_shared<Challenge>(*challenge));
  GameplayNavigation::CloseAllPopups();
  // The mode is set before either screen opens, so it is in place when they start.
  Bootstrap::GameMode = GameMode::Challenge;
  if (challenge->TargetInterCount <= 0) {
    GameplayNavigation::ToScreen<GameplayView>();
  } else {
    // Set before opening: the intermission comes ahead of a game here, not after one.
    ChallengeInterPopupView::IsGameEnd = false;
    ChallengeInterPopupView::Open();
  }
  if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::NewClick);
}
