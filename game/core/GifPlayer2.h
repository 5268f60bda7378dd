#pragma once
// Plays numbered built-in textures ("{prefix}{n}", n from 1 to totalFrames) as a frame sequence on
// the raw image of its object; each frame is loaded when first shown and then kept.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RawImage.h"

class GifPlayer2 : public engine::Behaviour {
 public:
  std::int32_t totalFrames = 0;
  std::string prefix;
  std::int32_t framesPerSecond = 24;
  std::int32_t StartFrame = 0;

  void Play();
  void Stop() { playing = false; }
  bool IsPlaying() const { return playing; }
  std::int32_t CurrentFrame() const { return currentFrame; }
  // The texture of a frame number (none when the resource is missing), loaded once.
  std::shared_ptr<engine::Texture> GetFrame(std::int32_t frame);

  void VisitRefs(engine::RefVisitor& visitor) override;

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override { playing = false; }

 private:
  std::map<std::int32_t, std::shared_ptr<engine::Texture>> gifParts;
  engine::Ref<engine::RawImage> image;
  float startTime = 0.0f;
  bool playing = false;
  std::int32_t currentFrame = 0;
};
