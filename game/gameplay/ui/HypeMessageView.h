#pragma once
// The praise ribbon that pops up when a word used every wheel letter (or finished the level): it
// fades in over the preview, holds, then grows, fades and drops away. The sixteen praise texts are
// shown in turn.
#include <array>
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "game/localisation/TextNames.h"

class HypeMessageView : public engine::Behaviour {
 public:
  HypeMessageView() = default;
  HypeMessageView(const HypeMessageView&) = default;

  // Scene data.
  engine::Ref<engine::Text> _textMeshProUgui;
  engine::Ref<engine::Shape> _ribbon;

  bool IsActive() const { return isActive; }
  void SetIsActive(bool value) { isActive = value; }
  // TextNames::NoText stands for the next praise of the cycle. Ignored while a praise shows.
  void ShowMessage(TextNames id);
  void HideMessageImmediate();

  int HypeWordIndex() const { return _hypeWordIndex; }
  static const std::array<TextNames, 16>& HypeWords();

  static constexpr float kDropY = -2000.f;

 protected:
  void OnDisable() override { isActive = false; }
  void VisitRefs(engine::RefVisitor& v) override {
    engine::Behaviour::VisitRefs(v);
    v(_textMeshProUgui, _ribbon);
  }

 private:
  void KillAnimation();
  void EndHidden();

  bool isActive = false;
  engine::Vector2 originalPosition;
  // A captured place of (0, 0) is a place like any other.
  bool originalCaptured = false;
  int _hypeWordIndex = 0;
  std::shared_ptr<engine::Tween> currentAnim;
};
