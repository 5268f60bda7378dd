#pragma once
// Base of everything a canvas draws: a colour, whether it takes pointer events, and the triangles
// it is made of. Meshes are built every frame in the rectangle's local units (pivot at 0, y up), so
// any change (colour, size, a tween) shows on the next frame without marking anything dirty.
#include <memory>

#include "engine/render/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Vector2.h"

namespace engine {

class Canvas;

// What a graphic needs to know while building its mesh.
struct GraphicContext {
  float pixelsPerUnit = 1.f;  // output pixels per local unit
  Color tint = Color::white;  // colour x transition tint x canvas-group alpha

  float aa() const { return 1.f / pixelsPerUnit; }  // one output pixel in local units
};

class Graphic : public Behaviour {
 public:
  Color color() const { return color_; }
  virtual void SetColor(Color c) { color_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }

  // The tint a selectable's transition puts on its target graphic, on top of `color`.
  Color transitionTint() const { return transitionTint_; }
  void SetTransitionTint(Color c) { transitionTint_ = c; }
  // An extra alpha of the drawing (a toggle's check mark uses it to hide).
  float rendererAlpha() const { return rendererAlpha_; }
  void SetRendererAlpha(float a) { rendererAlpha_ = a; }

  Canvas* canvas() const;

  // Builds the mesh (local units, colours already multiplied by ctx.tint) and the texture it samples
  // (none for plain colours).
  virtual void PopulateMesh(Mesh& mesh, std::shared_ptr<Texture>& texture, const GraphicContext& ctx) = 0;
  // Whether a point in world units hits this graphic (its rectangle by default).
  virtual bool Raycast(Vector2 worldPoint) const;
  // Sizes the rectangle to the graphic's own size, where it has one.
  virtual void SetNativeSize() {}

  // Kept for compatibility with code written for engines that rebuild graphics on demand.
  void SetAllDirty() {}
  void SetVerticesDirty() {}
  void SetLayoutDirty() {}

 private:
  Color color_ = Color::white;
  Color transitionTint_ = Color::white;
  float rendererAlpha_ = 1.f;
  bool raycastTarget_ = true;
};

}  // namespace engine
