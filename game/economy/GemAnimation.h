#pragma once
// A gem that pops up, flashes and flies into the wallet's coin icon, for scene animations of won
// gold to call: the shake of this object, the removal of the tiny brilliance outside single play and
// the reveal itself. It only shows gold; paying is the caller's.
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"

class GemAnimation : public engine::Behaviour {
 public:
  GemAnimation() = default;
  GemAnimation(const GemAnimation&) = default;

  // Scene data: the gem that pops up, the picture that flies, and the effects around them.
  engine::Ref<engine::GameObject> gemTemplate;
  engine::Ref<engine::GameObject> gemImage;
  engine::Ref<engine::GameObject> sparkles;
  engine::Ref<engine::GameObject> tinyBrilliance;
  std::shared_ptr<engine::Sequence> sequence;

  void ShakeGem();
  void TinyBrilliance();
  void GemRevealAnimation();

  static constexpr float kPopSeconds = 1.f;
  static constexpr float kFlySeconds = 0.7f;

  // Shared by both gem effects.
  static void Shake(engine::GameObject& object);
  static void DropTinyBrillianceOutsideSinglePlay(engine::Ref<engine::GameObject>& tinyBrilliance);

 protected:
  void VisitRefs(engine::RefVisitor& v) override {
    engine::Behaviour::VisitRefs(v);
    v(gemTemplate, gemImage, sparkles, tinyBrilliance);
  }

 private:
  void LaunchFlyingCopy();
};
