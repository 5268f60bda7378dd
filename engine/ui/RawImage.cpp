/*
 * Draws the whole rectangle as one tinted quad that samples the uvRect_ part of the texture.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/ShapeMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiMath.h"

namespace engine {

void RawImage::PopulateMesh(Mesh& mesh, std::shared_ptr<Texture>& texture, const GraphicContext& ctx) {
  texture = texture_;
  AppendQuad(mesh, ToRectF(transform().rect()), uvRect_, ctx.tint);
}

void RawImage::SetNativeSize() {
  if (!texture_) return;
  // Only the part shown counts: a 256-pixel-wide texture with a uv width of 0.5 gives 128.
  transform().SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, texture_->width() * uvRect_.width);
  transform().SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, texture_->height() * uvRect_.height);
}

}  // namespace engine
