#pragma once
// Plays a list of textures as a frame sequence on the raw image of its object; a `next` player
// continues from the frame this one stopped at.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RawImage.h"

class GifPlayer : public engine::Behaviour {
 public:
  engine::Ref<GifPlayer> next;
  std::vector<std::shared_ptr<engine::Texture>> gifParts;
  std::int32_t framesPerSecond = 24;
  std::int32_t StartFrame = 0;

  // Activates the object and plays from game time now.
  void Play();
  // The current frame stays on screen.
  void Stop() { playing = false; }
  bool IsPlaying() const { return playing; }
  std::int32_t CurrentFrame() const { return currentFrame; }

  void VisitRefs(engine::RefVisitor& visitor) override;

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void ShowFrame(std::int32_t index);

  engine::Ref<engine::RawImage> image;
  float startTime = 0.0f;
  bool playing = false;
  std::int32_t currentFrame = 0;
};
