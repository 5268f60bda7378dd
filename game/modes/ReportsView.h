#pragma once
// The tabs of the report mode on the gameplay screen: a missing word spelt on the wheel, or an
// invalid word picked from the level's found words; a tap beside the panel leaves the mode.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/BrindleSingleton.h"

class ReportsView : public BrindleSingleton<ReportsView> {
 public:
  ReportsView() = default;
  ReportsView(const ReportsView&) = default;

  // Scene data.
  engine::Ref<engine::Button> missingButton, invalidButton;
  engine::Ref<engine::Text> missingText, invalidText;
  engine::Ref<engine::CanvasGroup> missingCanvas, invalidCanvas;
  engine::Ref<engine::GameObject> wheel;
  engine::Ref<engine::Button> otherSideButton;
  engine::Color deselectedColor = engine::Color::FromRgb(0x8A87A8);
  float transitionTime = 0.f;
  bool isMissing = true;

  void Missing();
  void Invalid();
  void Other();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleSingleton::VisitRefs(v);
    v(missingButton, invalidButton, missingText, invalidText, missingCanvas, invalidCanvas, wheel, otherSideButton);
  }

 private:
  void StopFades();
  void Switch(bool toMissing);
  std::vector<std::pair<engine::Ref<engine::Button>, engine::EventHandle>> listeners;
  std::shared_ptr<engine::Tween> fadeIn, fadeOut;
};
