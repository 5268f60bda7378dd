/*
 * Works out the frame from the game time since Play instead of counting updates, so a slow frame
 * skips pictures rather than slowing the sequence. Awake has to find the raw image before
 * ShowFrame can draw. Disabling the object ends playback and hands the frame last reached to the
 * next player.
 */
#include "game/core/GifPlayer.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

void GifPlayer::Awake() {
  image = GetComponent<engine::RawImage>();
  ShowFrame(StartFrame);
}

void GifPlayer::Play() {
  gameObject().SetActive(true);
  startTime = engine::Time::time();
  playing = true;
}

void GifPlayer::LateUpdate() {
  if (!playing || gifParts.empty()) return;
  const double elapsed = static_cast<double>(engine::Time::time() - startTime);
  const auto frame = static_cast<std::int64_t>(std::trunc(elapsed * framesPerSecond + StartFrame));
  const auto count = static_cast<std::int64_t>(gifParts.size());
  // The second modulo keeps a negative StartFrame in range: with 12 parts, -1 becomes 11.
  currentFrame = static_cast<std::int32_t>(((frame % count) + count) % count);
  ShowFrame(currentFrame);
}

void GifPlayer::OnDisable() {
  playing = false;
  if (GifPlayer* n = next.Get()) n->StartFrame = currentFrame;
}

void GifPlayer::ShowFrame(std::int32_t index) {
  engine::RawImage* raw = image.Get();
  if (!raw || index < 0 || index >= static_cast<std::int32_t>(gifParts.size())) return;
  raw->SetTexture(gifParts[static_cast<std::size_t>(index)]);
}

void GifPlayer::VisitRefs(engine::RefVisitor& visitor) {
  engine::Behaviour::VisitRefs(visitor);
  visitor(next, image);
}
