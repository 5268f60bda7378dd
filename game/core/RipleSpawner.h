#pragma once
// Makes a wave where its particles hit: on the object of a particle emitter, it gives the emitter a
// wide, flat collision box under it and places a copy of `wave` at every hit.
#include <vector>

#include "engine/fx/ParticleEmitter.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class RipleSpawner : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> wave;  // template of one wave effect

  void VisitRefs(engine::RefVisitor& visitor) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnParticleCollision(const std::vector<engine::ParticleEmitter::CollisionEvent>& events);

  engine::Ref<engine::ParticleEmitter> part;
  std::vector<engine::ParticleEmitter::CollisionEvent> collisionEvents;
  engine::EventHandle collisionHandle{};
};
