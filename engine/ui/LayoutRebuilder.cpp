#include "engine/ui/LayoutRebuilder.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {
namespace {

bool forcingNow = false;
bool pending = false;

[[maybe_unused]] const bool registered = OnProcessReset([] { pending = false; });

template <typename T>
bool Active(T* component) {
  auto* b = dynamic_cast<Behaviour*>(component);
  return !b || b->isActiveAndEnabled();
}

void Calculate(GameObject& o, int axis) {
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    GameObject* c = o.GetChild(i);
    if (c && c->activeInHierarchy() && !c->IsDestroying()) Calculate(*c, axis);
  }
  for (ILayoutElement* e : o.GetComponents<ILayoutElement>()) {
    if (!Active(e)) continue;
    if (axis == 0) e->CalculateLayoutInputHorizontal();
    else e->CalculateLayoutInputVertical();
  }
}

void Apply(GameObject& o, int axis) {
  const auto controllers = o.GetComponents<ILayoutController>();
  // Self controllers size the object before its groups place the children in it.
  for (int pass = 0; pass < 2; ++pass) {
    for (ILayoutController* c : controllers) {
      const bool self = dynamic_cast<ILayoutSelfController*>(c) != nullptr;
      if (self != (pass == 0) || !Active(c)) continue;
      if (axis == 0) c->SetLayoutHorizontal();
      else c->SetLayoutVertical();
    }
  }
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    GameObject* c = o.GetChild(i);
    if (c && c->activeInHierarchy() && !c->IsDestroying()) Apply(*c, axis);
  }
}

}  // namespace

bool LayoutRebuilder::forcing() { return forcingNow; }

void LayoutRebuilder::Rebuild(GameObject& root, bool force) {
  const bool was = forcingNow;
  forcingNow = force || was;
  try {
    Calculate(root, 0);
    Apply(root, 0);
    Calculate(root, 1);
    Apply(root, 1);
  } catch (const std::exception& e) {
    Log::Error("Layout of {} failed: {}", root.name(), e.what());
  }
  forcingNow = was;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
  if (!layoutRoot.attached()) return;
  GameObject& o = layoutRoot.gameObject();
  if (Canvas* c = Canvas::Of(o)) c->rootCanvas()->UpdateRootRect();
  Rebuild(o, true);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform&) { pending = true; }

void LayoutRebuilder::LayoutAll() {
  const bool force = pending;
  pending = false;
  for (Canvas* c : Canvas::RootCanvases()) {
    c->UpdateRootRect();
    if (c->gameObject().activeInHierarchy()) Rebuild(c->gameObject(), force);
  }
}

}  // namespace engine
