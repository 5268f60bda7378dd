/*
 * Turns a screen point into an ordered list of hit graphics. RaycastAll converts the point to each
 * root canvas's units, and Collect walks that canvas depth first in drawing order. Reversing each
 * canvas's hits puts the last drawn first, which is the entry RaycastTop returns.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {

void Collect(GameObject& object, Vector2 world, Vector2 screen, bool blocked, std::vector<RaycastResult>& hits) {
  for (CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    // The reset comes before the group's own setting, so a group that ignores its parents can
    // still block itself. A blocked object is still descended into, since a deeper group may lift
    // the block.
    if (g->ignoreParentGroups()) blocked = false;
    if (!g->blocksRaycasts()) blocked = true;
  }
  if (!blocked) {
    for (Graphic* g : object.GetComponents<Graphic>()) {
      if (g->raycastTarget() && g->isActiveAndEnabled() && g->Raycast(world)) {
        hits.push_back(RaycastResult{&object, g, screen, world});
      }
    }
  }
  // Tested after the object's own graphics, so the mask limits only its descendants.
  auto* mask = object.GetComponent<Mask>();
  auto* rectMask = object.GetComponent<RectMask2D>();
  if ((mask && mask->enabled()) || (rectMask && rectMask->enabled())) {
    const Vector2 local = object.transform().InverseTransformPoint(world);
    if (!object.transform().rect().Contains(local)) return;  // nothing below can be hit here
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    GameObject* child = object.GetChild(i);
    if (child && child->activeInHierarchy() && !child->IsDestroying()) Collect(*child, world, screen, blocked, hits);
  }
}

}  // namespace

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(Vector2 screen) {
  std::vector<RaycastResult> all;
  const auto canvases = Canvas::RootCanvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Canvas* canvas = *it;
    if (!canvas->gameObject().activeInHierarchy()) continue;
    const Vector2 world = screen / canvas->scaleFactor();
    std::vector<RaycastResult> hits;
    Collect(canvas->gameObject(), world, screen, false, hits);
    all.insert(all.end(), hits.rbegin(), hits.rend());
  }
  return all;
}

RaycastResult GraphicRaycaster::RaycastTop(Vector2 screen) {
  auto all = RaycastAll(screen);
  return all.empty() ? RaycastResult{} : all.front();
}

}  // namespace engine
