#pragma once
// Animates a level in and out: the cells grow in a diagonal wave, the wheel scales in and its
// letters fade in one after another, the action buttons slide in from the screen edges; at the end
// the buttons slide out, the wheel shrinks and the cells go (the reward effect of a won level, the
// challenge effect, or a plain wave) before the broker is called back.
#include <functional>
#include <memory>

#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/core/BrindleSingleton.h"

class GameBroker;

class CrosswordDrawer : public BrindleSingleton<CrosswordDrawer> {
 public:
  CrosswordDrawer() = default;
  CrosswordDrawer(const CrosswordDrawer&) = default;

  // Scene data.
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::RectTransform> bonusButton, shuffleButton, hintButton, targetedHintButton, noAdsButton,
      luckyWheelButton, challengePromoButton, wandButton;
  // The object holding the wheel's letters: scaling it scales them all about the wheel's centre.
  engine::Ref<engine::RectTransform> wheelTransform;
  engine::Ref<engine::Graphic> wheelImage;
  engine::Ref<engine::RectTransform> targetPosition;

  engine::Ref<GameBroker> broker;
  bool instant = false;
  std::shared_ptr<engine::Sequence> seq;
  std::shared_ptr<engine::Sequence> seq2;

  void Draw(GameBroker* broker);
  void Remove(GameBroker* broker, std::function<void()> afterRemove, bool giveReward, bool challengeBrill);
  void ShowWheel();
  void ShowButtons(float duration);
  void HideWheel();
  void HideButtons(float duration);
  void Instant() { instant = true; }
  void HideButton(engine::RectTransform* button, float duration);
  void ShowButton(engine::RectTransform* button, float duration);
  std::shared_ptr<engine::Sequence> ShowLater(engine::RectTransform* button, float duration, float delay);
  // ShowLater, then the challenge promotion's shaking.
  std::shared_ptr<engine::Sequence> ShowLater2(engine::RectTransform* button, float duration, float delay);

  static constexpr float kButtonsBase = 0.2f;
  static constexpr float kWaveStepSeconds = 0.03f;
  static constexpr float kAfterRemoveSeconds = 0.05f;

 protected:
  void Awake() override;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleSingleton::VisitRefs(v);
    v(canvas, bonusButton, shuffleButton, hintButton, targetedHintButton, noAdsButton, luckyWheelButton,
      challengePromoButton, wandButton, wheelTransform, wheelImage, targetPosition, broker);
  }

 private:
  engine::RectTransform* SeparatePlate() const;
  engine::Routine ShowBoxes();
  engine::Routine ShowLetters();
  engine::Routine RemoveRoutine(std::function<void()> afterRemove, bool giveReward, bool challengeBrill);
  engine::Routine HideBoxes(bool giveReward, bool challengeBrill);
};
