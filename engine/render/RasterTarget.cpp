/*
 * Owns the pixel buffer and turns a clip rectangle into whole-pixel bounds for the rasterisers.
 */
#include "engine/render/RasterTarget.h"

#include <algorithm>
#include <cmath>

namespace engine {

RasterTarget::RasterTarget(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)), pixels_(static_cast<std::size_t>(width_) * height_) {
  // The bounds start out as an empty area, so they are opened to the full buffer here.
  SetClip(std::nullopt);
}

void RasterTarget::Clear(Color32 color) { std::fill(pixels_.begin(), pixels_.end(), raster::Pack(color)); }

std::vector<Color32> RasterTarget::pixels() const {
  std::vector<Color32> out(pixels_.size());
  std::memcpy(static_cast<void*>(out.data()), pixels_.data(), pixels_.size() * 4);
  return out;
}

void RasterTarget::SetClip(const std::optional<RectF>& clip) {
  using raster::ToInt;
  if (!clip) {
    clipX0_ = clipY0_ = 0;
    clipX1_ = width_;
    clipY1_ = height_;
    return;
  }
  // Rounds outwards: x from 2.3 to 5.1 gives columns 2 to 5. The end is held at or above the
  // start, so the range never inverts.
  clipX0_ = ToInt(std::floor(clip->x), 0, width_);
  clipY0_ = ToInt(std::floor(clip->y), 0, height_);
  clipX1_ = ToInt(std::ceil(clip->xMax()), clipX0_, width_);
  clipY1_ = ToInt(std::ceil(clip->yMax()), clipY0_, height_);
}

}  // namespace engine
