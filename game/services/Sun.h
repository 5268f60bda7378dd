#pragma once
// The sun on the menu that shows the player's brilliance: a caption and the number in one text, an
// entrance that swells and settles. Made from the sun template by SunAnimationView.
#include <functional>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/BrindleBehaviour.h"

class Sun : public BrindleBehaviour {
 public:
  Sun() = default;
  Sun(const Sun&) = default;

  // Scene data.
  engine::Ref<engine::Text> text;
  // The number shown.
  int brilliance = 0;

  // World position; z is kept for the callers' sake (the canvas is flat).
  void SetPosition(float x, float y, float z);
  // Shows two lines: the caption in the current language, then the number.
  void SetBrilliance(int value);
  // The same with the number already shown (after a language change).
  void UpdateText();
  // Scales to 1.2 over 0.5 s, to 0.75 over 0.2 s, then to 0.9 over 0.2 s.
  void Appear(std::function<void()> onComplete = {}) override;

 protected:
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleBehaviour::VisitRefs(v);
    v(text);
  }
};
