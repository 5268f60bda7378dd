#pragma once
// A sprite: a rectangle of a texture with a pivot and, for sliced drawing, a border of fixed edges.
#include <memory>
#include <string>

#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite {
 public:
  // `rect` in texture pixels from the lower-left corner; `pivot` normalised within the rect.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, RectF rect, PointF pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.f, Border border = {});
  // The whole texture, pivot in the centre.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  const RectF& rect() const { return rect_; }
  PointF pivot() const { return pivot_; }  // normalised
  const Border& border() const { return border_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // The rect in texture coordinates 0..1 (v from the bottom).
  RectF uvRect() const;

  std::string name;

 private:
  std::shared_ptr<Texture> texture_;
  RectF rect_;
  PointF pivot_;
  float pixelsPerUnit_ = 100.f;
  Border border_;
};

}  // namespace engine
