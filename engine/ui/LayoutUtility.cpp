/*
 * Answers size queries for one rectangle by polling the layout elements on its object, and decides
 * whether a child counts in its parent's layout. Both use the components cached by a running
 * rebuild and search the object itself otherwise.
 */
#include "engine/ui/LayoutUtility.h"

#include <limits>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {
namespace {

std::vector<ILayoutElement*> ActiveElements(const GameObject& o) {
  std::vector<ILayoutElement*> out;
  for (ILayoutElement* e : o.GetComponents<ILayoutElement>()) {
    if (auto* b = dynamic_cast<Behaviour*>(e); b && !b->isActiveAndEnabled()) continue;
    out.push_back(e);
  }
  return out;
}

template <typename F>
float Property(const RectTransform& rect, F get, float fallback) {
  float value = fallback;
  int best = std::numeric_limits<int>::min();
  const auto* cached = LayoutRebuilder::CachedComponents(rect.gameObject());
  std::vector<ILayoutElement*> looked;
  if (!cached) looked = ActiveElements(rect.gameObject());
  for (ILayoutElement* e : cached ? cached->elements : looked) {
    const int priority = e->layoutPriority();
    if (priority < best) continue;
    const float v = get(*e);
    // Skipped before `best` changes, so an element without an opinion does not block lower
    // priorities: -1 at priority 1 and 40 at priority 0 give 40.
    if (v < 0.f) continue;
    if (priority > best) {
      // A higher priority replaces even a larger value: 80 at priority 0 and 30 at priority 1 give
      // 30. If no element has an opinion, the fallback remains.
      value = v;
      best = priority;
    } else if (v > value) {
      value = v;
    }
  }
  return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  return axis == 0 ? Property(rect, [](ILayoutElement& e) { return e.minWidth(); }, 0.f)
                   : Property(rect, [](ILayoutElement& e) { return e.minHeight(); }, 0.f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  const float preferred = axis == 0 ? Property(rect, [](ILayoutElement& e) { return e.preferredWidth(); }, 0.f)
                                    : Property(rect, [](ILayoutElement& e) { return e.preferredHeight(); }, 0.f);
  // A minimum of 50 with a preferred size of 30 yields 50.
  return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return axis == 0 ? Property(rect, [](ILayoutElement& e) { return e.flexibleWidth(); }, 0.f)
                   : Property(rect, [](ILayoutElement& e) { return e.flexibleHeight(); }, 0.f);
}

bool LayoutUtility::TakesPart(const RectTransform& rect) {
  const GameObject& o = rect.gameObject();
  if (!o.activeInHierarchy() || o.IsDestroying()) return false;
  // Disabled ignorers were already left out of the cached flag; the search below has to skip them
  // itself.
  if (const auto* cached = LayoutRebuilder::CachedComponents(o)) return !cached->ignoresLayout;
  for (ILayoutIgnorer* i : o.GetComponents<ILayoutIgnorer>()) {
    if (auto* b = dynamic_cast<Behaviour*>(i); b && !b->isActiveAndEnabled()) continue;
    if (i->ignoreLayout()) return false;
  }
  return true;
}

}  // namespace engine
