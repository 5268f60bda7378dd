#pragma once
// Runs layout: sizes are gathered bottom-up (children before parents) and applied top-down, the
// horizontal axis first, then the vertical one (which may depend on widths, as wrapped text does).
// The engine's layout stage lays out every canvas each frame; controllers only move what their
// result changed. ForceRebuildLayoutImmediate lays a subtree out at once and re-applies everything;
// MarkLayoutForRebuild asks for that in the next layout stage (before the frame is drawn).
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
  static void MarkLayoutForRebuild(RectTransform& rect);
  // The layout stage: every root canvas.
  static void LayoutAll();
  // True while a forced rebuild runs (controllers then apply even unchanged results).
  static bool forcing();

  // While a rebuild runs: the active layout elements and ignorers of an object, gathered once per
  // rebuild (none outside a rebuild or for objects outside it).
  struct Components {
    std::vector<ILayoutElement*> elements;
    bool ignoresLayout = false;
  };
  static const Components* CachedComponents(const GameObject& object);

 private:
  static void Rebuild(GameObject& root, bool force);
};

}  // namespace engine
