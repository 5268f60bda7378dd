/*
 * Builds sprites over a shared texture and turns their pixel rectangle into texture coordinates;
 * without a texture the factories return null.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, RectF rect, PointF pivot, float pixelsPerUnit,
                                       Border border) {
  if (!texture) return nullptr;
  auto s = std::make_shared<Sprite>();
  s->texture_ = std::move(texture);
  s->rect_ = rect;
  s->pivot_ = pivot;
  // Zero, negative and NaN scales all fail the comparison and become 100.
  s->pixelsPerUnit_ = pixelsPerUnit > 0.f ? pixelsPerUnit : 100.f;
  s->border_ = border;
  s->name = s->texture_->name;
  return s;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture) {
  if (!texture) return nullptr;
  // Read the size before the move below empties the pointer.
  const RectF rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return Create(std::move(texture), rect);
}

RectF Sprite::uvRect() const {
  // At least 1, so an empty texture cannot cause a division by zero.
  const float w = static_cast<float>(std::max(1, texture_->width()));
  const float h = static_cast<float>(std::max(1, texture_->height()));
  return RectF{rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace engine
