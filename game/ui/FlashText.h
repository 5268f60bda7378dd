#pragma once
// A text over the background layer that fades in (the names of a newly reached location) and can
// fade out and remove itself. The template it is made from starts transparent.
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/BrindleBehaviour.h"

class FlashText : public BrindleBehaviour {
 public:
  FlashText() = default;
  FlashText(const FlashText&) = default;

  static constexpr float kFadeInSeconds = 1.5f;
  static constexpr float kFadeOutSeconds = 0.5f;

  // Scene data.
  engine::Ref<engine::Text> text;

  void FadeIn(const std::string& value);
  void FadeInAndOut(const std::string& value);
  void FadeOut();
  void SetPosition(float x, float y, float z);

  // Removes every shown flash text of the scene; a failing removal is skipped.
  static void DestroyAll();

 protected:
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleBehaviour::VisitRefs(v);
    v(text);
  }
};
