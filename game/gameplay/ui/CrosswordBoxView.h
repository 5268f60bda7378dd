#pragma once
// One cell of the board: its place (column, row), its background, the tile it holds, and the small
// effects other parts play on it: enabling for the current slot length, the found colour, the
// highlight, appearing and disappearing, the targeted-hint marker and the level-end effects.
#include "engine/core/Event.h"
#include "engine/core/Vector2Int.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Shape.h"
#include "game/core/BrindleBehaviour.h"

class CrosswordLetterView;

class CrosswordBoxView : public BrindleBehaviour {
 public:
  CrosswordBoxView() = default;
  CrosswordBoxView(const CrosswordBoxView&) = default;

  bool IsLastLine = false;
  engine::Vector2Int Position;
  bool IsPlaced = false;
  bool IsEmpty = false;
  engine::Event<CrosswordBoxView*> OnPositionSolved;

  // Scene data.
  engine::Color enabledColor{1, 1, 1, 1};
  engine::Color disabledColor{0.8f, 0.8f, 0.8f, 1};
  engine::Ref<engine::Shape> backgroundImage;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> targetedHint;
  engine::Ref<engine::GameObject> rewardTemplate2;
  engine::Ref<engine::GameObject> rewardTemplate3;
  engine::Ref<engine::GameObject> challengeBrillRed;
  engine::Ref<engine::GameObject> challengeBrillGreen;
  engine::Ref<engine::CanvasGroup> canvas;

  engine::Ref<engine::GameObject> hintAnim;
  bool noReward = false;
  engine::Ref<CrosswordLetterView> SecondaryLetter;

  CrosswordLetterView* Letter() const { return letter.Get(); }
  // The tile becomes a child of the cell (keeping its place on screen).
  void SetLetter(CrosswordLetterView* tile);

  void Enable();
  void Disable();
  void SetEmpty();
  // Background to the colour in 0.6 s, alpha 1, then OnPositionSolved.
  void Found(engine::Color color);
  void HighlightAnimation(bool colorLight);
  void Appear(float duration);
  void Disappear(float delay);
  void GiveReward(float delay);
  void ChallengeBrill(float delay);
  void LightUp(engine::Color color);
  void LightOff();
  // The targeted hint's shot at this cell: the other cells go dark, the marker's arrow flies, and
  // when it lands the cell is revealed (saved and drawn) and the wheel freed.
  void Shoot();
  void NoReward() { noReward = true; }

  static constexpr float kColorSeconds = 0.5f;
  static constexpr float kFoundSeconds = 0.6f;
  // When the level-end effect appears on a cell, from the start of its shake.
  static constexpr float kEffectAt = 0.6f;

 protected:
  void OnEnable() override { noReward = false; }
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleBehaviour::VisitRefs(v);
    v(backgroundImage, button, targetedHint, rewardTemplate2, rewardTemplate3, challengeBrillRed, challengeBrillGreen,
      canvas, hintAnim, SecondaryLetter, letter);
  }

 private:
  void RewardSequence(engine::GameObject* effectTemplate, bool allowNoReward, bool coins);
  void SetAlpha(float alpha);

  engine::Ref<CrosswordLetterView> letter;
};
