#pragma once
// Shows a sprite (or a plain colour without one): stretched over the rectangle (simple), with fixed
// edges (sliced, from the sprite's border) or partly (filled, by `fillAmount` along a fill method).
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // Fill origins per method: Horizontal 0 left / 1 right; Vertical 0 bottom / 1 top; Radial90
  // 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; Radial180 and Radial360 0 bottom,
  // 1 left / right, 2 top, 3 right / left (as the common engines number them).
  struct OriginHorizontal { static constexpr int Left = 0, Right = 1; };
  struct OriginVertical { static constexpr int Bottom = 0, Top = 1; };
  struct Origin360 { static constexpr int Bottom = 0, Right = 1, Top = 2, Left = 3; };

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v) { preserveAspect_ = v; }
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool v) { fillCenter_ = v; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o) { fillOrigin_ = o; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float a);
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool v) { fillClockwise_ = v; }
  float pixelsPerUnitMultiplier() const { return ppuMultiplier_; }
  void SetPixelsPerUnitMultiplier(float v) { ppuMultiplier_ = v > 0.f ? v : 1.f; }

  void PopulateMesh(Mesh& mesh, std::shared_ptr<Texture>& texture, const GraphicContext& ctx) override;
  void SetNativeSize() override;

  float preferredWidth() const override;
  float preferredHeight() const override;

 private:
  // Sprite pixels per local unit (the reference is 100 pixels per unit).
  float SpriteScale() const;

  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1.f;
  bool fillClockwise_ = true;
  float ppuMultiplier_ = 1.f;
};

}  // namespace engine
