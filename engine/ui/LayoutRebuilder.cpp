/*
 * Lays out a subtree in four passes over a snapshot of its active objects: calculate and apply
 * widths, then calculate and apply heights. While the passes run, `current` exposes the snapshot
 * so that size queries need not search for components again. Forced and regular layout share
 * Rebuild and differ in the flag that controllers read through forcing().
 */
#include "engine/ui/LayoutRebuilder.h"

#include <exception>
#include <unordered_map>
#include <vector>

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

struct Node {
  GameObject* object;
  LayoutRebuilder::Components components;
  std::vector<ILayoutController*> controllers;  // self controllers first
};

// The objects of one rebuild in pre-order (a parent before its descendants), each with its layout
// components looked up once.
struct Snapshot {
  std::vector<Node> nodes;
  std::unordered_map<const GameObject*, std::size_t> index;

  void Gather(GameObject& o) {
    Node node{&o, {}, {}};
    std::vector<ILayoutController*> others;
    for (Component* c : o.GetComponents<Component>()) {
      auto* b = dynamic_cast<Behaviour*>(c);
      // Disabled behaviours are left out here, so users of the snapshot need not check again.
      if (b && !b->isActiveAndEnabled()) continue;
      if (auto* e = dynamic_cast<ILayoutElement*>(c)) node.components.elements.push_back(e);
      if (auto* i = dynamic_cast<ILayoutIgnorer*>(c); i && i->ignoreLayout()) node.components.ignoresLayout = true;
      if (auto* ctl = dynamic_cast<ILayoutController*>(c)) {
        if (dynamic_cast<ILayoutSelfController*>(ctl)) node.controllers.push_back(ctl);
        else others.push_back(ctl);
      }
    }
    // With self controllers in front, a group on the same object places its children in a
    // rectangle that has already been fitted.
    node.controllers.insert(node.controllers.end(), others.begin(), others.end());
    index[&o] = nodes.size();
    nodes.push_back(std::move(node));
    for (std::size_t i = 0; i < o.childCount(); ++i) {
      GameObject* c = o.GetChild(i);
      if (c && c->activeInHierarchy() && !c->IsDestroying()) Gather(*c);
    }
  }
};

Snapshot* current = nullptr;

void Calculate(Snapshot& snap, int axis) {
  // Reversed pre-order reaches all descendants before their parent, whose sums need their sizes.
  for (auto it = snap.nodes.rbegin(); it != snap.nodes.rend(); ++it) {
    for (ILayoutElement* e : it->components.elements) {
      if (axis == 0) e->CalculateLayoutInputHorizontal();
      else e->CalculateLayoutInputVertical();
    }
  }
}

void Apply(Snapshot& snap, int axis) {
  for (Node& n : snap.nodes) {
    for (ILayoutController* c : n.controllers) {
      if (axis == 0) c->SetLayoutHorizontal();
      else c->SetLayoutVertical();
    }
  }
}

}  // namespace

bool LayoutRebuilder::forcing() { return forcingNow; }

// The pointer leads into the running rebuild's snapshot and must not be kept after it.
const LayoutRebuilder::Components* LayoutRebuilder::CachedComponents(const GameObject& object) {
  if (!current) return nullptr;
  auto it = current->index.find(&object);
  return it == current->index.end() ? nullptr : &current->nodes[it->second].components;
}

void LayoutRebuilder::Rebuild(GameObject& root, bool force) {
  const bool was = forcingNow;
  // A rebuild nested inside a forced one stays forced.
  forcingNow = force || was;
  Snapshot snap;
  Snapshot* outer = current;
  try {
    snap.Gather(root);
    current = &snap;
    Calculate(snap, 0);
    Apply(snap, 0);
    Calculate(snap, 1);
    Apply(snap, 1);
  } catch (const std::exception& e) {
    Log::Error("Layout of {} failed: {}", root.name(), e.what());
  }
  // `snap` is local, so the outer pointer has to be restored even after a logged failure.
  current = outer;
  forcingNow = was;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
  if (!layoutRoot.attached()) return;
  GameObject& o = layoutRoot.gameObject();
  if (Canvas* c = Canvas::Of(o)) c->rootCanvas()->UpdateRootRect();
  Rebuild(o, true);
}

// The rectangle is not recorded: one mark forces the next layout of all active root canvases.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform&) { pending = true; }

void LayoutRebuilder::LayoutAll() {
  const bool force = pending;
  // Cleared before the work, so a mark made during layout survives for the next stage.
  pending = false;
  for (Canvas* c : Canvas::RootCanvases()) {
    c->UpdateRootRect();
    if (c->gameObject().activeInHierarchy()) Rebuild(c->gameObject(), force);
  }
}

}  // namespace engine
