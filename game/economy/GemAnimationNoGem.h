#pragma once
// The gem effect without the gem: the sparkles and the tiny brilliance of a won level go after a
// while. For scene animations to call.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class GemAnimationNoGem : public engine::Behaviour {
 public:
  GemAnimationNoGem() = default;
  GemAnimationNoGem(const GemAnimationNoGem&) = default;

  engine::Ref<engine::GameObject> gemTemplate;
  engine::Ref<engine::GameObject> gemImage;
  engine::Ref<engine::GameObject> sparkles;
  engine::Ref<engine::GameObject> tinyBrilliance;

  void ShakeGem();
  void TinyBrilliance();
  // The sparkles go 2 s later.
  void GemRevealAnimation();

  static constexpr float kSparklesSeconds = 2.f;

 protected:
  void VisitRefs(engine::RefVisitor& v) override {
    engine::Behaviour::VisitRefs(v);
    v(gemTemplate, gemImage, sparkles, tinyBrilliance);
  }
};
