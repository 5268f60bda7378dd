#pragma once
// A small particle emitter drawn on the canvas: bursts of round particles that fly out from the
// rectangle's centre with a speed and direction drawn from ranges, fall with gravity, shrink and
// fade over their lifetime. An optional collision box (in the emitter's local units) kills the
// particles that enter it and reports where they hit. Main thread only.
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Color.h"
#include "engine/scene/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class ParticleEmitter : public Graphic {
 public:
  struct Burst {
    float time = 0.0f;  // seconds after Play
    int count = 10;
  };
  struct Particle {
    Vector2 position;  // local units from the rectangle's centre
    Vector2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 10.0f;
    Color color;
  };
  struct CollisionEvent {
    Vector2 intersection;  // world units
    Vector2 velocity;
  };

  ParticleEmitter();

  // Settings.
  float minLifetime = 1.0f, maxLifetime = 1.5f;
  float minSpeed = 300.0f, maxSpeed = 600.0f;
  float direction = 90.0f;  // degrees, 90 = up
  float spread = 360.0f;    // degrees around the direction
  float gravity = 900.0f;   // units per second squared, downwards
  float startSize = 24.0f, endSize = 8.0f;
  bool fade = true;
  std::vector<Color> colors{Color::white};
  std::vector<Burst> bursts{{0.0f, 20}};
  bool playOnStart = false;
  int maxParticles = 500;

  // Starts the bursts from now.
  void Play();
  // Emits `count` particles at once.
  void Emit(int count);
  void Stop() { playing_ = false; }
  void Clear() { particles_.clear(); }
  bool isPlaying() const { return playing_; }
  bool isAlive() const { return playing_ || !particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }

  // Particles entering this box (local units) die there and are reported.
  void SetCollisionBox(Rect box) { collisionBox_ = box; hasCollision_ = true; }
  bool hasCollisionBox() const { return hasCollision_; }
  Rect collisionBox() const { return collisionBox_; }
  Event<const std::vector<CollisionEvent>&>& onParticleCollision() { return onParticleCollision_; }

  // Moves every particle by `seconds` (the frame update uses the frame time).
  void Simulate(float seconds);

  void PopulateMesh(Mesh& mesh, std::shared_ptr<Texture>& texture, const GraphicContext& ctx) override;
  bool Raycast(Vector2) const override { return false; }

 protected:
  void Start() override;
  void Update() override;

 private:
  std::vector<Particle> particles_;
  bool playing_ = false;
  float playTime_ = 0.0f;
  std::size_t nextBurst_ = 0;
  bool hasCollision_ = false;
  Rect collisionBox_;
  Event<const std::vector<CollisionEvent>&> onParticleCollision_;
};

}  // namespace engine
