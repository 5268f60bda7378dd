#pragma once
// Whether a placeholder of a scrolling list overlaps the viewport: with C the container's anchored y
// (the scroll offset), V the viewport height, y the placeholder's anchored y and h its height, the
// row is visible when -y - h/2 < C + V and h/2 - y > C (both strict).
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class ListVisibility {
 public:
  static float ViewportHeight(const engine::ScrollRect& scrollView);
  static bool IsVisible(const engine::RectTransform& container, const engine::ScrollRect& scrollView,
                        const engine::RectTransform& placeholder);
};
