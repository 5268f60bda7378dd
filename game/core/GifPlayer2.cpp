/*
 * Picks a frame number from the game time since Play and fetches its texture through GetFrame,
 * which fills the cache on demand. Stopping or disabling leaves the last texture and the cache in
 * place.
 */
#include "game/core/GifPlayer2.h"

#include <cmath>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

void GifPlayer2::Awake() {
  image = GetComponent<engine::RawImage>();
  if (engine::RawImage* raw = image.Get()) raw->SetTexture(GetFrame(StartFrame));
}

void GifPlayer2::Play() {
  gameObject().SetActive(true);
  startTime = engine::Time::time();
  playing = true;
}

void GifPlayer2::LateUpdate() {
  if (!playing || totalFrames <= 0) return;
  const double elapsed = static_cast<double>(engine::Time::time() - startTime);
  const auto frame = static_cast<std::int64_t>(std::trunc(elapsed * framesPerSecond + StartFrame));
  // Wraps from 0, then adds 1 because the names count from 1: with 10 frames, 9 gives 10 and 10
  // gives 1.
  currentFrame = static_cast<std::int32_t>(((frame % totalFrames) + totalFrames) % totalFrames) + 1;
  if (engine::RawImage* raw = image.Get()) raw->SetTexture(GetFrame(currentFrame));
}

std::shared_ptr<engine::Texture> GifPlayer2::GetFrame(std::int32_t frame) {
  auto it = gifParts.find(frame);
  // An empty result is stored too, so a missing resource is looked up only once.
  if (it == gifParts.end()) it = gifParts.emplace(frame, engine::Resources::LoadTexture(prefix + std::to_string(frame))).first;
  return it->second;
}

void GifPlayer2::VisitRefs(engine::RefVisitor& visitor) {
  engine::Behaviour::VisitRefs(visitor);
  visitor(image);
}
