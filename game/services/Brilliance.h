#pragma once
// The large brilliance of the level-end effect: the jewel the sparkles fly into, its rays pulsing
// for as long as it is shown. Made by BrillianceManager 2 s after the sparkles.
#include <string_view>

#include "engine/fx/Animator.h"
#include "engine/scene/Ref.h"
#include "game/core/BrindleBehaviour.h"

class Brilliance : public BrindleBehaviour {
 public:
  // The child whose scale pulses.
  static constexpr std::string_view SunraysImage = "SunraysImage";
  // Declared with the effect; nothing uses it.
  static constexpr std::string_view AbsorbingTinyParticles = "AbsorbingTinyParticles";

  Brilliance() = default;
  Brilliance(const Brilliance&) = default;

  engine::Ref<engine::Animator> animator;

  // "SunraysImage", when present, scales to 1.1 over 2 s and back, for ever.
  void AnimateSunrays();
  // Nothing: the jewel itself is animated by its animator.
  void AnimateBrilliance() {}

 protected:
  // Keeps the animator and starts the rays.
  void Start() override;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleBehaviour::VisitRefs(v);
    v(animator);
  }
};
