/*
 * Steps emitters by hand with Simulate, so every checked count and velocity follows from the sum
 * of the steps and not from real time. One test follows two bursts from birth to death, the other
 * sends particles into a box and counts the reports.
 */
#include "engine/fx/ParticleEmitter.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"

namespace engine {
namespace {

TEST(ParticleEmitterTest, BurstsFlyFallFadeAndDieAtTheirLifetime) {
  testing::HeadlessApp app(testing::HeadlessApp::Options{0.05});
  Random::Seed(3);
  auto* emitter = GameObject::Create("Sparks")->AddComponent<ParticleEmitter>();
  // Equal minimum and maximum leave no random spread in lifetime, which lets the test assert exact
  // counts.
  emitter->minLifetime = emitter->maxLifetime = 1.0f;
  emitter->minSpeed = emitter->maxSpeed = 100.0f;
  emitter->direction = 90.0f;
  emitter->spread = 0.0f;
  emitter->gravity = 200.0f;
  emitter->bursts = {{0.0f, 5}, {0.5f, 3}};
  emitter->Play();
  EXPECT_EQ(emitter->particles().size(), 5u);
  for (int i = 0; i < 5; ++i) emitter->Simulate(0.1f);
  EXPECT_EQ(emitter->particles().size(), 8u);
  EXPECT_FALSE(emitter->isPlaying());
  // Straight up at 100, pulled down by 200: rising slower after half a second.
  EXPECT_NEAR(emitter->particles()[0].velocity.y, 0.0f, 1e-3f);  // 100 - 200 x 0.5
  EXPECT_GT(emitter->particles()[0].position.y, 0.0f);
  emitter->Simulate(0.6f);  // the first burst is past its lifetime
  EXPECT_EQ(emitter->particles().size(), 3u);
  // The second burst was born at 0.5, so these steps bring its age to 0.6 + 0.5 = 1.1, past the
  // lifetime of 1.
  emitter->Simulate(0.5f);
  EXPECT_FALSE(emitter->isAlive());
}

TEST(ParticleEmitterTest, ParticlesEnteringTheCollisionBoxDieAndAreReported) {
  testing::HeadlessApp app;
  auto* emitter = GameObject::Create("Rain")->AddComponent<ParticleEmitter>();
  emitter->direction = -90.0f;
  emitter->spread = 0.0f;
  emitter->minSpeed = emitter->maxSpeed = 100.0f;
  emitter->gravity = 0.0f;
  emitter->SetCollisionBox(Rect{-50, -60, 100, 20});
  std::size_t hits = 0;
  emitter->onParticleCollision().Add([&](const std::vector<ParticleEmitter::CollisionEvent>& e) { hits += e.size(); });
  emitter->Emit(4);
  // At speed 100 a step of 0.1 moves a particle 10 units, less than the box's 20.
  for (int i = 0; i < 10; ++i) emitter->Simulate(0.1f);
  EXPECT_EQ(hits, 4u);
  EXPECT_TRUE(emitter->particles().empty());
}

}  // namespace
}  // namespace engine
