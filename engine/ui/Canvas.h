#pragma once
// The root of a UI: everything below a canvas is drawn by it, in hierarchy order (later siblings on
// top), and hit by pointer events in the reverse order. A root canvas covers the screen: its
// rectangle starts at the world origin (lower-left corner) and is the screen size divided by the
// scale factor, so world units are canvas units. Canvases draw in order of `sortingOrder`.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Vector2.h"

namespace engine {

class Canvas : public Behaviour {
 public:
  enum class RenderMode { ScreenSpaceOverlay };

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  RenderMode renderMode() const { return RenderMode::ScreenSpaceOverlay; }

  // Output pixels per canvas unit (from the CanvasScaler on this object, or the default scaling).
  float scaleFactor() const;
  // The canvas size in units.
  Vector2 size() const;
  bool isRootCanvas() const;
  Canvas* rootCanvas();

  // Sizes the root rectangle to the screen (the layout stage does it every frame).
  void UpdateRootRect();

  // Active root canvases in drawing order (sorting order, then the order they were enabled).
  static std::vector<Canvas*> RootCanvases();
  // The canvas that `object` is drawn by (none outside canvases).
  static Canvas* Of(const GameObject& object);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int sortingOrder_ = 0;
};

}  // namespace engine
