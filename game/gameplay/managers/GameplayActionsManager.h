#pragma once
// Switches the gameplay screen's action buttons on or off at every level start, by game mode and
// level, and makes each button its class's instance as soon as it exists, so that the buttons answer
// while their objects are switched off. Only shuffle and hint can be on at a level start: the
// targeted hint, the wand, find word, finish, the lucky-wheel and the no-ads buttons are switched
// off at every start.
#include <cstdint>

#include "engine/scene/Ref.h"
#include "game/gameplay/GameplayObject.h"
#include "game/gameplay/powerups/BonusWords.h"
#include "game/gameplay/powerups/AdsControlButton.h"
#include "game/gameplay/powerups/FindWord.h"
#include "game/gameplay/powerups/Finish.h"
#include "game/gameplay/powerups/Hint.h"
#include "game/gameplay/powerups/LuckyWheelButton.h"
#include "game/gameplay/powerups/Shuffle.h"
#include "game/modes/ChallengePromoButton.h"
#include "game/gameplay/powerups/TargetedHint.h"
#include "game/gameplay/powerups/Wand.h"

class GameplayActionsManager : public GameplayObject<GameplayActionsManager> {
 public:
  GameplayActionsManager() = default;
  GameplayActionsManager(const GameplayActionsManager&) = default;

  // Scene data.
  engine::Ref<Shuffle> shuffle;
  engine::Ref<Hint> hint;
  engine::Ref<ChallengePromoButton> challengePromoButton;
  engine::Ref<BonusWords> bonusWords;
  engine::Ref<TargetedHint> targetedHint;
  engine::Ref<Wand> wand;
  engine::Ref<FindWord> findWord;
  engine::Ref<Finish> finish;
  engine::Ref<LuckyWheelButton> luckyWheelButton;
  engine::Ref<AdsControlButton> adsControlButton;

  // Keeps the broker, reads the current level and switches the buttons by the rules below.
  void Initialize(GameBroker* broker) override;

  // Single play from the shuffle level on; every other mode.
  bool IsShuffleButtonEnabled() const;
  // Single play from the hint level on; challenges; never in the mini game or word reports.
  bool IsHintButtonEnabled() const;

  // The promotion stays off: nothing switches it on.
  bool IsChallengePromoButtonEnabled() const { return false; }
  // The promotion's rule, which nothing evaluates: whether single play should advertise the current
  // daily challenge (new since the last one advertised) or, failing that, the next expedition; it
  // stores what it advertised and sets IsExpedition.
  static bool ShouldShowChallengePromo();

  std::int32_t level = 0;
  // Written by the challenge promotion.
  static bool IsExpedition;

 protected:
  void Awake() override;
  void VisitRefs(engine::RefVisitor& v) override {
    GameplayObject<GameplayActionsManager>::VisitRefs(v);
    v(shuffle, hint, challengePromoButton, bonusWords, targetedHint, wand, findWord, finish, luckyWheelButton,
      adsControlButton);
  }
};
