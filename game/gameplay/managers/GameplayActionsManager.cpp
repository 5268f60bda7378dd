/*
 * Sets the state of the gameplay action buttons when a level starts and holds the rule for
 * advertising a challenge. Awake registers the buttons as instances, and Initialize then stores
 * the level and derives from it and the game mode which of them are on. ShouldShowChallengePromo
 * stands apart: it works on stored settings and dates, and a positive answer also writes back what
 * was advertised.
 */
#include "game/gameplay/managers/GameplayActionsManager.h"

#include <exception>
#include <optional>
#include <initializer_list>

#include "engine/core/ProcessState.h"
#include "game/config/Config.h"
#include "game/gameplay/Bootstrap.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "engine/core/Clock.h"
#include "game/config/AB.h"
#include "game/config/Expeditions.h"
#include "game/economy/Wallet.h"
#include "game/modes/DailyChallengesData.h"
#include "game/modes/ExpeditionCarousel.h"

bool GameplayActionsManager::IsExpedition = false;

namespace {
// Puts the static flag back to false on a process reset, since it does not belong to a manager
// object and would outlive one.
const bool kResetHooked = engine::OnProcessReset([] { GameplayActionsManager::IsExpedition = false; });
}  // namespace

void GameplayActionsManager::Awake() {
  GameplayObject<GameplayActionsManager>::Awake();
  if (Shuffle* button = shuffle.Get()) button->SetInstance(button);
  if (Hint* button = hint.Get()) button->SetInstance(button);
  if (ChallengePromoButton* button = challengePromoButton.Get()) button->SetInstance(button);
  if (BonusWords* button = bonusWords.Get()) button->SetInstance(button);
  if (TargetedHint* button = targetedHint.Get()) button->SetInstance(button);
  if (Wand* button = wand.Get()) button->SetInstance(button);
  if (FindWord* button = findWord.Get()) button->SetInstance(button);
  if (Finish* button = finish.Get()) button->SetInstance(button);
  if (LuckyWheelButton* button = luckyWheelButton.Get()) button->SetInstance(button);
  if (AdsControlButton* button = adsControlButton.Get()) button->SetInstance(button);
}

void GameplayActionsManager::Initialize(GameBroker* broker) {
  GameplayObject::Initialize(broker);
  // Has to be set before the buttons are switched, because the shuffle and hint rules below read
  // this field.
  level = LSh::CurrentLevel();
  if (Shuffle* button = shuffle.Get()) button->SetEnabled(IsShuffleButtonEnabled());
  if (Hint* button = hint.Get()) button->SetEnabled(IsHintButtonEnabled());
  if (ChallengePromoButton* button = challengePromoButton.Get()) button->SetEnabled(false);
  // Off at the level's start unless the board restored bonus words just before.
  if (BonusWords* button = bonusWords.Get()) button->SetEnabled(button->bonusCount > 0);
  for (IGameplayActionButton* off : std::initializer_list<IGameplayActionButton*>{
           targetedHint.Get(), wand.Get(), findWord.Get(), finish.Get(), luckyWheelButton.Get(), adsControlButton.Get()})
    if (off) off->SetEnabled(false);
}

bool GameplayActionsManager::IsShuffleButtonEnabled() const {
  // The limit is inclusive: with an enable level of 5, level 4 has no shuffle and level 5 has it.
  return Bootstrap::IsSinglePlayer() ? level >= Config::ShuffleEnableLevel() : true;
}

bool GameplayActionsManager::IsHintButtonEnabled() const {
  if (Bootstrap::IsSinglePlayer()) return level >= Config::HintEnableLevel();
  return Bootstrap::IsChallenge();
}

// A true answer changes stored state, so asking twice can give different results: once a daily
// challenge has been recorded, the next call moves on to the expedition rules.
bool GameplayActionsManager::ShouldShowChallengePromo() {
  bool expeditions = false;
  // A failing lookup leaves the flag false and so counts as switched off.
  try {
    expeditions = AB::IsOn<Expeditions>();
  } catch (const std::exception&) {
  }
  if (!Bootstrap::IsSinglePlayer() || !expeditions) return false;
  const engine::DateTime now = engine::Clock::Now();
  const engine::DateTime installed = LSh::InstallationDate();
  const int current = LSh::CurrentLevel();
  if (now < installed.AddDays(LS::Get(SKe::DailyChallengePromotionDayBuffer))) return false;
  if (current < LS::Get(SKe::ChallengePromotionLevelBuffer)) return false;
  if (const std::optional<Challenge> daily = DailyChallengesData::CurrentChallenge();
      daily && daily->ChallengeId != LS::Get(SKe::LastPromotedChallengeId)) {
    // Recording the level here also delays the next expedition, whose level gap is measured from
    // the same stored value.
    LS::Set(SKe::LastPromotedChallengeId, daily->ChallengeId);
    LS::Set(SKe::LastChallengePromotedLevel, current);
    IsExpedition = false;
    return true;
  }
  // One buffer serves twice: that many days must have passed since the installation and since the
  // last expedition played.
  const int dayBuffer = LS::Get(SKe::ExpeditionPromotionDayBuffer);
  if (now < installed.AddDays(dayBuffer)) return false;
  if (now < LS::Get(SKe::LastExpeditionPlayed).AddDays(dayBuffer)) return false;
  // If the last promotion was at level 20 and the buffer is 5, levels up to 24 are refused and 25
  // passes.
  if (current < LS::Get(SKe::LastChallengePromotedLevel) + LS::Get(SKe::ExpeditionPromotionLevelBuffer)) return false;
  const std::optional<Challenge> expedition = ExpeditionCarousel::GetCurrentExpedition();
  // A ticket replaces the entry fee; without one, gold equal to the fee is enough.
  if (!expedition || (!expedition->UserHasTicket && Wallet::Gold() < expedition->EntryFee)) return false;
  const int ignored = LS::Get(SKe::ExpeditionPromotionSequentialIgnore);
  LS::Set(SKe::ExpeditionPromotionSequentialIgnore, ignored + 1);
  // The test uses the count from before the increment: a stored 3 becomes 4, and from then on the
  // level gap is 10.
  if (ignored >= 3) LS::Set(SKe::ExpeditionPromotionLevelBuffer, 10);
  LS::Set(SKe::LastChallengePromotedLevel, current);
  IsExpedition = true;
  return true;
}
