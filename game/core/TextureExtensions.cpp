/*
 * Cuts a centred region out of a picture and resamples it into a new one, leaving the source
 * untouched. The screen crop only works out a target size; the pixel work is done in one place,
 * which maps each target pixel back into the source and blends four neighbours.
 */
#include "game/core/TextureExtensions.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/Screen.h"

std::shared_ptr<engine::Texture> TextureExtensions::CropToFitScreenAspectRatio(const engine::Texture& source) {
  const int screenWidth = engine::Screen::width();
  const int screenHeight = engine::Screen::height();
  // Without a screen height there is no ratio to divide by, so the picture keeps its own size.
  if (screenHeight <= 0) return ResampleAndCrop(source, source.width(), source.height());
  const int h = std::min(source.height(), screenHeight);
  // A 1080x1920 screen and a source 1000 high give 0.5625 * 1000 = 562.5, cut to 562.
  const int w = static_cast<int>(static_cast<float>(screenWidth) / static_cast<float>(screenHeight) * static_cast<float>(h));
  return ResampleAndCrop(source, w, h);
}

std::vector<engine::Color32> TextureExtensions::GetPixelColors(const engine::Texture& source, bool /*forceReadable*/) {
  return source.GetPixels32();
}

std::shared_ptr<engine::Texture> TextureExtensions::DuplicateAsReadable(const engine::Texture& source) {
  auto copy = engine::Texture::Create(source.width(), source.height());
  const auto pixels = source.GetPixels32();
  copy->SetPixels32(pixels);
  return copy;
}

std::shared_ptr<engine::Texture> TextureExtensions::ResampleAndCrop(const engine::Texture& source, int tw, int th) {
  const int w = source.width();
  const int h = source.height();
  auto target = engine::Texture::Create(tw, th);
  // Keeps the divisions below away from zero; the new target is returned with no pixels set.
  if (w <= 0 || h <= 0 || tw <= 0 || th <= 0) return target;

  const float sourceAspect = static_cast<float>(w) / static_cast<float>(h);
  const float targetAspect = static_cast<float>(tw) / static_cast<float>(th);
  float scale;
  int offsetX = 0, offsetY = 0;
  // A source wider than the target loses its sides: 200x100 to 100x100 gives scale 1 and offsetX
  // (200 - 1 * 100) / 2 = 50. Otherwise the width is kept and rows are cut equally from top and
  // bottom.
  if (sourceAspect > targetAspect) {
    scale = static_cast<float>(th) / static_cast<float>(h);
    offsetX = static_cast<int>((static_cast<float>(w) - targetAspect * static_cast<float>(h)) * 0.5f);
  } else {
    scale = static_cast<float>(tw) / static_cast<float>(w);
    offsetY = static_cast<int>((static_cast<float>(h) - static_cast<float>(w) / targetAspect) * 0.5f);
  }

  const auto pixels = GetPixelColors(source);
  // One axis: the two neighbouring source indices and the fraction between them.
  auto sample = [](float s, int size, int& i0, int& i1, float& f) {
    // Pulling s back to the last index also makes the fraction 0, so rounding past the edge cannot
    // extrapolate.
    if (static_cast<int>(s) >= size) s = static_cast<float>(size - 1);
    i0 = std::min(static_cast<int>(s), size - 1);
    // At the last index both neighbours coincide and the edge pixel blends with itself.
    i1 = std::min(i0 + 1, size - 1);
    f = s - static_cast<float>(i0);
  };
  std::vector<engine::Color32> out(static_cast<std::size_t>(tw) * static_cast<std::size_t>(th));
  for (int y = 0; y < th; ++y) {
    int y0, y1;
    float fy;
    // Scale is target over source, so dividing by it turns a target step into source pixels.
    sample(static_cast<float>(offsetY) + static_cast<float>(y) / scale, h, y0, y1, fy);
    for (int x = 0; x < tw; ++x) {
      int x0, x1;
      float fx;
      sample(static_cast<float>(offsetX) + static_cast<float>(x) / scale, w, x0, x1, fx);
      const auto& a = pixels[static_cast<std::size_t>(y0) * w + x0];
      const auto& b = pixels[static_cast<std::size_t>(y1) * w + x0];
      const auto& c = pixels[static_cast<std::size_t>(y0) * w + x1];
      const auto& d = pixels[static_cast<std::size_t>(y1) * w + x1];
      auto mix = [&](std::uint8_t engine::Color32::*channel) {
        const float v = (1 - fy) * (1 - fx) * (a.*channel) + fy * (1 - fx) * (b.*channel) +
                        (1 - fy) * fx * (c.*channel) + fy * fx * (d.*channel);
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
      };
      out[static_cast<std::size_t>(y) * tw + x] = {mix(&engine::Color32::r), mix(&engine::Color32::g),
                                                    mix(&engine::Color32::b), mix(&engine::Color32::a)};
    }
  }
  target->SetPixels32(out);
  return target;
}
