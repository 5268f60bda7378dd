/*
 * Simulates particles as plain records and draws them as circles when the mesh is built. Play
 * restarts the burst schedule, Simulate moves and removes particles before releasing the bursts
 * now due, and Emit creates them from the configured ranges. Positions are relative to the
 * rectangle's centre, which is added only for drawing and for collision reports.
 */
#include "engine/fx/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ShapeMesh.h"
#include "engine/scene/GameObject.h"

namespace engine {

ParticleEmitter::ParticleEmitter() { SetRaycastTarget(false); }

void ParticleEmitter::Start() {
  if (playOnStart) Play();
}

void ParticleEmitter::Play() {
  playing_ = true;
  playTime_ = 0.0f;
  nextBurst_ = 0;
  // nextBurst_ walks the list once from the front, so bursts must be in time order. This reorders
  // the public list itself, which should not be edited during play.
  std::sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
  // Bursts at time 0 leave at once.
  while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= 0.0f) Emit(bursts[nextBurst_++].count);
}

void ParticleEmitter::Emit(int count) {
  const float radians = std::numbers::pi_v<float> / 180.0f;
  // Particles beyond the cap are dropped, not postponed: with 490 of 500 alive, a burst of 20 adds
  // 10.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    Particle p;
    const float angle = (direction + Random::Range(-spread / 2, spread / 2)) * radians;
    const float speed = Random::Range(minSpeed, maxSpeed);
    p.velocity = Vector2{std::cos(angle) * speed, std::sin(angle) * speed};
    // The minimum keeps the division by lifetime in PopulateMesh away from zero.
    p.lifetime = std::max(0.01f, Random::Range(minLifetime, maxLifetime));
    p.size = startSize;
    // Relies on the integer Range excluding its upper bound, since size() is not a valid index.
    p.color = colors.empty() ? Color::white : colors[static_cast<std::size_t>(Random::Range(0, static_cast<int>(colors.size())))];
    particles_.push_back(p);
  }
}

void ParticleEmitter::Update() { Simulate(Time::deltaTime()); }

void ParticleEmitter::Simulate(float seconds) {
  std::vector<CollisionEvent> hits;
  const Vector2 centre = transform().rect().center();
  for (Particle& p : particles_) {
    // Velocity changes before position: with gravity 900 and a 0.1 s step, an upward 300 becomes
    // 210 and the particle rises 21.
    p.velocity.y -= gravity * seconds;
    const Vector2 before = p.position;
    p.position += p.velocity * seconds;
    p.age += seconds;
    // Only a step from outside to inside counts, so particles that start within the box fly on.
    // The box is compared with centre-relative positions.
    if (hasCollision_ && !collisionBox_.Contains(before) && collisionBox_.Contains(p.position)) {
      hits.push_back(CollisionEvent{transform().TransformPoint(p.position + centre), p.velocity});
      // Marks the particle as expired so that the erase below removes it, leaving the vector
      // unchanged during the loop.
      p.age = p.lifetime;
    }
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  // Bursts due by now leave after the move, so they start fresh.
  if (playing_) {
    playTime_ += seconds;
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= playTime_) Emit(bursts[nextBurst_++].count);
    // Playing ends with the last burst, though its particles may live on; isAlive covers both.
    if (nextBurst_ >= bursts.size()) playing_ = false;
  }
  // Invoked last, once the loops over particles_ are done, so a handler may emit or clear
  // particles.
  if (!hits.empty()) onParticleCollision_.Invoke(hits);
}

void ParticleEmitter::PopulateMesh(Mesh& mesh, std::shared_ptr<Texture>& texture, const GraphicContext& ctx) {
  texture = nullptr;
  const Vector2 centre = transform().rect().center();
  for (const Particle& p : particles_) {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    // Reads the current settings, so changing them affects live particles too. Halfway through
    // life, sizes 24 and 8 give 16, and fading halves the alpha.
    const float size = startSize + (endSize - startSize) * t;
    Color c = p.color * ctx.tint;
    if (fade) c.a *= 1.0f - t;
    if (c.a <= 0.0f || size <= 0.0f) continue;
    AppendFilledCircle(mesh, PointF{centre.x + p.position.x, centre.y + p.position.y}, size / 2, c, ctx.aa());
  }
}

}  // namespace engine
