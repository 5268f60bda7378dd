#pragma once
// The incense effect over the board: a stick that rises from below, a breeze of sparks while it
// rises and the smoke once it stands. Main thread only.
#include <memory>

#include "engine/fx/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "game/core/BrindleBehaviour.h"

class IncenseAnimation : public BrindleBehaviour {
 public:
  IncenseAnimation() = default;
  IncenseAnimation(const IncenseAnimation&) = default;

  // Scene data.
  engine::Ref<engine::Graphic> wand;
  engine::Ref<engine::GameObject> smokes;
  engine::Ref<engine::ParticleEmitter> wind;

  // Moves the stick to the world point over `seconds`.
  std::shared_ptr<engine::Tween> Rise(engine::Vector2 target, float seconds);
  // The smoke shows and the breeze dies down.
  void ActivateMagic();
  void SetPosition(engine::Vector2 worldPoint);
  // The stick fades out over a second, then the effect goes.
  void Destroy();

  static constexpr float kFadeSeconds = 1.f;

 protected:
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleBehaviour::VisitRefs(v);
    v(wand, smokes, wind);
  }
};
