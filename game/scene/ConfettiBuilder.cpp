/*
 * Sets up a confetti emitter on a small child object and returns it; nothing here starts it, so
 * that is left to the caller.
 */
#include "game/scene/ConfettiBuilder.h"

#include "engine/fx/ParticleEmitter.h"
#include "game/scene/SceneWidgets.h"

engine::ParticleEmitter* ConfettiBuilder::Build(engine::GameObject& parent, engine::Vector2 position) {
  engine::GameObject* o = SceneWidgets::Centered("Confetti", &parent, position, {10, 10});
  auto* emitter = o->AddComponent<engine::ParticleEmitter>();
  emitter->colors = {engine::Color::FromRgb(0xFFC43A), engine::Color::FromRgb(0xE9787A),
                     engine::Color::FromRgb(0x3FA7D6), engine::Color::FromRgb(0x45B27A),
                     engine::Color::FromRgb(0xB38CE6)};
  emitter->bursts = {{0.0f, 60}, {0.15f, 40}};
  emitter->minSpeed = 500.0f;
  emitter->maxSpeed = 1100.0f;
  emitter->direction = 90.0f;
  emitter->spread = 120.0f;
  emitter->gravity = 1400.0f;
  emitter->minLifetime = 1.0f;
  // With the second burst at 0.15 seconds, the last pieces are gone by about 1.75 seconds.
  emitter->maxLifetime = 1.6f;
  emitter->startSize = 26.0f;
  emitter->endSize = 12.0f;
  return emitter;
}
