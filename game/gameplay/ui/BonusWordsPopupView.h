#pragma once
// The bonus-words popup over the board: the level's bonus words (secret ones marked), the piggy bank
// that they fill with its collect buttons, a copy of the bonus-words button that closes it while the
// bank is not full, and in single play the button that reports a missing word. It locks the wheel
// while open. Main thread only.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/fx/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/PopupView.h"
#include "game/gameplay/ui/BonusWord.h"

class BonusWordsPopupView : public PopupView<BonusWordsPopupView> {
 public:
  static constexpr std::string_view ViewName = "BonusWordsPopupView";

  BonusWordsPopupView() = default;
  BonusWordsPopupView(const BonusWordsPopupView&) = default;

  // Scene data.
  engine::Ref<engine::Button> report;
  engine::Ref<engine::GameObject> bonusWordButton;
  engine::Ref<BonusWord> bonusWordTemplate;
  engine::Ref<engine::GameObject> bonusWordsLayout;
  engine::Ref<engine::RectTransform> boxTransform;
  engine::Ref<engine::Graphic> shade;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Animator> buttonAnimator;
  engine::Ref<engine::GameObject> newButton;

  static constexpr float kShadeAlpha = 197.f / 255.f;

  // Opens the popup through the navigator.
  static void Open();
  // The close button, the copy's click and back.
  void ButtonClick();
  void OnClosePopup() { ButtonClick(); }
  void OnBackClick() override { ButtonClick(); }
  // The report button: a missing word of the level being played.
  void ReportMissingWord();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    PopupView::VisitRefs(v);
    v(report, bonusWordButton, bonusWordTemplate, bonusWordsLayout, boxTransform, shade, closeButton, buttonAnimator,
      newButton);
  }

 private:
  void Listen(const engine::Ref<engine::Button>& button, void (BonusWordsPopupView::*handler)());
  void Draw();

  std::vector<std::pair<engine::Ref<engine::Button>, engine::EventHandle>> listeners;
  bool closing = false;
};
