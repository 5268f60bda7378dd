#pragma once
// Picture helpers: centre crop with bilinear resampling, and reading a picture's pixels.
#include <memory>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

class TextureExtensions {
 public:
  // A new targetWidth x targetHeight picture cut from the centre of the source at the target's
  // aspect ratio and resampled bilinearly.
  static std::shared_ptr<engine::Texture> ResampleAndCrop(const engine::Texture& source, int targetWidth,
                                                          int targetHeight);
  // ResampleAndCrop to height min(source height, screen height) at the screen's aspect ratio.
  static std::shared_ptr<engine::Texture> CropToFitScreenAspectRatio(const engine::Texture& source);
  // The source's pixel colours, 8 bits per channel, row by row from the bottom row. Every picture of
  // the engine is readable, so the flag has no effect.
  static std::vector<engine::Color32> GetPixelColors(const engine::Texture& source, bool forceReadable = false);
  // A readable copy of the picture.
  static std::shared_ptr<engine::Texture> DuplicateAsReadable(const engine::Texture& source);
};
