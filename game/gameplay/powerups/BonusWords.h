#pragma once
// The bonus-words button of the gameplay screen: it switches on with the level's first bonus word,
// counts the level's bonus words on its badge, catches each new one flying in from the word preview,
// shakes at a repeated one, opens the bonus-words popup and wears the full-bank look while the piggy
// bank is full. Main thread only.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/gameplay/powerups/AmountIndicatorView.h"
#include "game/gameplay/powerups/GameplayActionButton.h"

#include "game/gameplay/ui/SelectedWordView.h"

class BonusWords : public GameplayActionButton<BonusWords> {
 public:
  BonusWords() = default;
  BonusWords(const BonusWords&) = default;

  // Scene data.
  engine::Ref<AmountIndicatorView> amountIndicatior;
  engine::Ref<engine::GameObject> anim;
  engine::Ref<engine::Graphic> image;
  // Where the found word flies from; the scene's word preview when unset.
  engine::Ref<SelectedWordView> selectedWordView;

  bool isFull = false;
  int bonusCount = 0;

  // The recorded button, or the scene's (also while it is switched off); none without one.
  static BonusWords* Find();

  void Act() override;
  void BonusWordFound(const std::string& word);
  void Duplicate();
  void SetNumberOfBonusWords(int count);
  void ToFull();
  void ToNotFull();
  // The badge's number.
  void SetBadge(int count);

  static constexpr float kFlyScaleSeconds = 0.6f;
  static constexpr float kFlyMoveSeconds = 0.5f;

 protected:
  void VisitRefs(engine::RefVisitor& v) override {
    GameplayActionButton::VisitRefs(v);
    v(amountIndicatior, anim, image, selectedWordView);
  }

 private:
  void SetBadgeShown(bool shown);
};
