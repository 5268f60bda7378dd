/*
 * Walks each root canvas depth first and hands the renderer one mesh per visible graphic. Alpha
 * and clip travel down the recursion by value, so what an object changes reaches its children but
 * not its siblings. Vertices go from local to world units, then to pixels with y running down.
 */
#include "engine/ui/UiRenderer.h"

#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {

struct Pass {
  Renderer& renderer;
  float scale;
  float height;
  // One buffer serves the whole walk: an object's meshes are drawn before its children reuse it.
  Mesh mesh;
  std::optional<RectF> currentClip;
  // An empty currentClip also means "no clip", so this flag makes sure the first call reaches the
  // renderer.
  bool clipSet = false;

  void Clip(const std::optional<RectF>& clip) {
    if (clipSet && clip == currentClip) return;
    renderer.SetClip(clip);
    currentClip = clip;
    clipSet = true;
  }

  RectF PixelBounds(const RectTransform& rt) const {
    const auto corners = rt.GetWorldCorners();
    // Takes the extremes of all corners, so a rotated rectangle gets its upright bounding box.
    // With height 100 and scale 2, corners at y 10 and 30 become 80 and 40.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector2& c : corners) {
      x0 = std::min(x0, c.x * scale);
      x1 = std::max(x1, c.x * scale);
      y0 = std::min(y0, height - c.y * scale);
      y1 = std::max(y1, height - c.y * scale);
    }
    return RectF{x0, y0, x1 - x0, y1 - y0};
  }

  void Draw(GameObject& object, float alpha, std::optional<RectF> clip) {
    for (CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
      if (g->enabled()) alpha = g->ignoreParentGroups() ? g->alpha() : alpha * g->alpha();
    }
    if (alpha <= 0.f) return;
    RectTransform& rt = object.transform();
    Mask* mask = object.GetComponent<Mask>();
    if (mask && !mask->enabled()) mask = nullptr;
    const auto graphics = object.GetComponents<Graphic>();
    if (!graphics.empty()) {
      const Affine2 world = rt.localToWorld();
      // The determinant is the area factor, and its root the mean scale: 2 by 8 gives 4.
      const float det = std::abs(world.a * world.d - world.b * world.c);
      GraphicContext ctx;
      ctx.pixelsPerUnit = std::max(1e-3f, scale * std::sqrt(det));
      for (Graphic* g : graphics) {
        if (!g->isActiveAndEnabled()) continue;
        if (mask && !mask->showMaskGraphic()) continue;
        ctx.tint = g->color() * g->transitionTint();
        ctx.tint.a *= alpha * g->rendererAlpha();
        if (ctx.tint.a <= 0.f) continue;
        mesh.Clear();
        std::shared_ptr<Texture> texture;
        // A graphic that throws is logged and skipped; the rest of the frame still draws.
        try {
          g->PopulateMesh(mesh, texture, ctx);
        } catch (const std::exception& e) {
          Log::Error("Graphic on {} failed to build: {}", object.name(), e.what());
          continue;
        }
        if (mesh.Empty()) continue;
        for (Vertex& v : mesh.vertices) {
          const float wx = world.a * v.x + world.c * v.y + world.tx;
          const float wy = world.b * v.x + world.d * v.y + world.ty;
          v.x = wx * scale;
          v.y = height - wy * scale;
          v.v = 1.f - v.v;
        }
        Clip(clip);
        renderer.DrawMesh(mesh, texture);
      }
    }
    const bool clips = mask || [&] {
      auto* m = object.GetComponent<RectMask2D>();
      return m && m->enabled();
    }();
    // Narrowed only after the object's own graphics are drawn, so a mask cuts its children and not
    // itself. Nested masks intersect.
    if (clips) {
      const RectF bounds = PixelBounds(rt);
      clip = clip ? clip->Intersect(bounds) : bounds;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
      GameObject* child = object.GetChild(i);
      if (child && child->activeInHierarchy() && !child->IsDestroying()) Draw(*child, alpha, clip);
    }
  }
};

}  // namespace

void UiRenderer::RenderAll() {
  Renderer& renderer = RenderContext::renderer();
  if (!renderer.draws()) return;
  renderer.BeginFrame(RenderContext::clearColor());
  for (Canvas* canvas : Canvas::RootCanvases()) {
    Pass pass{renderer, canvas->scaleFactor(), static_cast<float>(renderer.height()), {}, {}, false};
    if (canvas->gameObject().activeInHierarchy()) pass.Draw(canvas->gameObject(), 1.f, std::nullopt);
    // Bypasses the cache in Clip, which is harmless because the next canvas starts with a new
    // Pass.
    renderer.SetClip(std::nullopt);
  }
  renderer.EndFrame();
}

}  // namespace engine
