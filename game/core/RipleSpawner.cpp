/*
 * Places a copy of the wave template at each hit the particle emitter reports. Start sets up the
 * collision box and subscribes, OnParticleCollision handles each batch of hits, and OnDestroy
 * unsubscribes.
 */
#include "game/core/RipleSpawner.h"

void RipleSpawner::Start() {
  part = GetComponent<engine::ParticleEmitter>();
  collisionEvents.clear();
  engine::ParticleEmitter* emitter = part.Get();
  if (!emitter) return;
  // The collider: 2500 x 50, its centre 175 below the emitter's.
  emitter->SetCollisionBox(engine::Rect{-1250.0f, -175.0f - 25.0f, 2500.0f, 50.0f});
  // The handler captures a Ref instead of a bare `this`, so a call that comes after the component
  // is gone finds null and does nothing.
  engine::Ref<RipleSpawner> self(this);
  collisionHandle = emitter->onParticleCollision().Add([self](const auto& events) {
    if (RipleSpawner* s = self.Get()) s->OnParticleCollision(events);
  });
}

void RipleSpawner::OnDestroy() {
  if (engine::ParticleEmitter* emitter = part.Get()) emitter->onParticleCollision().Remove(collisionHandle);
}

void RipleSpawner::OnParticleCollision(const std::vector<engine::ParticleEmitter::CollisionEvent>& events) {
  collisionEvents = events;
  engine::GameObject* templ = wave.Get();
  if (!templ) return;
  for (const auto& e : collisionEvents) {
    engine::GameObject* copy = engine::Instantiate(*templ, templ->parent(), false);
    // Waves sit slightly off the hit: one at (10, 20) puts its wave at (11, 20.5).
    copy->transform().SetPosition({e.intersection.x + 1.0f, e.intersection.y + 0.5f});
    copy->transform().SetLocalRotation(0.0f);
  }
}

void RipleSpawner::VisitRefs(engine::RefVisitor& visitor) {
  engine::Behaviour::VisitRefs(visitor);
  visitor(wave, part);
}
