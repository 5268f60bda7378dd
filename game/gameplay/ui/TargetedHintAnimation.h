#pragma once
// The targeted hint's marker on a lit cell: a target that grows in and an arrow that shows over it;
// shot, the arrow flies onto the cell, stars burst, target and arrow fade, and the caller may reveal
// the cell once the arrow has faded. The marker then removes itself. Main thread only.
#include <functional>
#include <memory>

#include "engine/fx/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Graphic.h"
#include "game/core/BrindleBehaviour.h"

class TargetedHintAnimation : public BrindleBehaviour {
 public:
  TargetedHintAnimation() = default;
  TargetedHintAnimation(const TargetedHintAnimation&) = default;

  // Scene data.
  engine::Ref<engine::GameObject> starParticles;
  engine::Ref<engine::RectTransform> arrowObject;
  engine::Ref<engine::ParticleEmitter> arrowParticle;
  engine::Ref<engine::Graphic> dart;
  std::shared_ptr<engine::Sequence> sequence;
  engine::Ref<engine::Graphic> targetImage;
  engine::Ref<engine::Graphic> arrowImage;
  float animationStartDuration = 0.7f;
  float arrowTravelDuration = 0.5f;

  // Flies the arrow onto the cell; `onHit` runs when the arrow has faded.
  void Shoot(std::function<void()> onHit);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleBehaviour::VisitRefs(v);
    v(starParticles, arrowObject, arrowParticle, dart, targetImage, arrowImage);
  }
};
