/*
 * Decides from the current scroll offset and sizes whether a row's placeholder overlaps the
 * viewport.
 */
#include "game/core/ListVisibility.h"

#include "engine/scene/GameObject.h"

float ListVisibility::ViewportHeight(const engine::ScrollRect& scrollView) {
  const engine::RectTransform* v = scrollView.viewport();
  // Without a viewport the scroll view's own rectangle counts.
  return (v ? *v : scrollView.transform()).rect().height;
}

bool ListVisibility::IsVisible(const engine::RectTransform& container, const engine::ScrollRect& scrollView,
                               const engine::RectTransform& placeholder) {
  const float c = container.anchoredPosition().y;
  const float v = ViewportHeight(scrollView);
  const float y = placeholder.anchoredPosition().y;
  const float h = placeholder.rect().height;
  // With c = 100 and h = 50, a row at y = -75 gives 100 > 100 and is hidden.
  return -y - h / 2 < c + v && h / 2 - y > c;
}
