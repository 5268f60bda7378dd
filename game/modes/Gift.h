#pragma once
// The monthly gift of the challenge panel: a box that jumps, shakes and opens on its rewards, the
// power-ups it holds and the gems, which then fly to the gold counter. It only shows a reward that
// is already stored. Main thread only.
#include <map>
#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/BrindleBehaviour.h"
#include "game/storage/PowerUpType.h"

class Gift : public BrindleBehaviour {
 public:
  Gift() = default;
  Gift(const Gift&) = default;

  // Scene data.
  engine::Ref<engine::GameObject> starParticleEffect, sparkleParticleEffect, coin, gem, hintPowerup,
      targetedHintPowerup, wandPowerup, incensePowerup;
  engine::Ref<engine::Text> gemText, hintPowerupText, targetedHintPowerupText, wandPowerupText, incensePowerupText;
  engine::Ref<engine::CanvasGroup> topGift, bottomGift;

  // Shows the contents and starts the opening.
  void Reveal(const std::optional<std::map<PowerUpType, int>>& powerups, int gems);

  static constexpr float kGemScale = 3.36f;

 protected:
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleBehaviour::VisitRefs(v);
    v(starParticleEffect, sparkleParticleEffect, coin, gem, hintPowerup, targetedHintPowerup, wandPowerup,
      incensePowerup, gemText, hintPowerupText, targetedHintPowerupText, wandPowerupText, incensePowerupText, topGift,
      bottomGift);
  }

 private:
  engine::Routine Opening();
  int gemAmount = 0;
};
