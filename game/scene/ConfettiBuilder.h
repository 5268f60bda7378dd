#pragma once
// A burst of confetti in the game's bright colours, for a reward or an unlocked tour.
#include "engine/scene/GameObject.h"
#include "engine/scene/Vector2.h"

namespace engine {
class ParticleEmitter;
}

class ConfettiBuilder {
 public:
  // An emitter centred on `position` from the parent's centre; Play() fires it.
  static engine::ParticleEmitter* Build(engine::GameObject& parent, engine::Vector2 position);
};
