#pragma once
// Shows a texture as it is (no sprite), through a rectangle of texture coordinates.
#include "engine/render/Geometry.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
  // 0..1, v from the bottom.
  RectF uvRect() const { return uvRect_; }
  void SetUvRect(RectF r) { uvRect_ = r; }

  void PopulateMesh(Mesh& mesh, std::shared_ptr<Texture>& texture, const GraphicContext& ctx) override;
  void SetNativeSize() override;

 private:
  std::shared_ptr<Texture> texture_;
  RectF uvRect_{0, 0, 1, 1};
};

}  // namespace engine
