#pragma once
// The run of rows [top, bottom] of a recycling list that hold a live row item. After a scroll it drops
// the rows that left the viewport at either end and fills the rows that came in; when the view jumped
// past every row it restarts from the nearest visible row in the jump's direction. Shared by the
// recycling and the expandable lists. Main thread only.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"

class ListRowWindow {
 public:
  int top = 0;
  int bottom = 0;

  // `list` offers RowCount(), IsVisible(index), AddItem(index, atTop) and RemoveItem(placeholder);
  // `placeholders` holds one placeholder per row, in the container's stacking order.
  template <class List>
  void Update(List& list, const engine::RectTransform& container,
              const std::vector<engine::Ref<engine::RectTransform>>& placeholders, bool reset) {
    if (list.RowCount() == 0) return;
    if (reset) {
      top = 0;
      bottom = Fill(list, placeholders, 0, +1);
      return;
    }
    Recycle(list, container, placeholders);
    top = Fill(list, placeholders, top, -1);
    bottom = Fill(list, placeholders, bottom, +1);
  }

 private:
  template <class List>
  static int Fill(List& list, const std::vector<engine::Ref<engine::RectTransform>>& placeholders, int start,
                  int direction) {
    int last = start;
    for (int i = start; i >= 0 && i < list.RowCount(); i += direction) {
      if (!list.IsVisible(i)) break;
      if (placeholders[static_cast<std::size_t>(i)]->gameObject().childCount() == 0) list.AddItem(i, direction < 0);
      last = i;
    }
    return last;
  }

  template <class List>
  void Recycle(List& list, const engine::RectTransform& container,
               const std::vector<engine::Ref<engine::RectTransform>>& placeholders) {
    const int rows = list.RowCount();
    while (top <= bottom && top < rows && !list.IsVisible(top)) {
      list.RemoveItem(placeholders[static_cast<std::size_t>(top)].Get());
      ++top;
    }
    while (bottom >= top && bottom >= 0 && !list.IsVisible(bottom)) {
      list.RemoveItem(placeholders[static_cast<std::size_t>(bottom)].Get());
      --bottom;
    }
    if (bottom >= top) return;
    const int from = std::clamp(top < rows ? top : bottom, 0, rows - 1);
    const float c = container.anchoredPosition().y;
    const float y = placeholders[static_cast<std::size_t>(from)]->anchoredPosition().y;
    const int step = c > -y ? +1 : -1;
    for (int i = from; i >= 0 && i < rows; i += step) {
      if (list.IsVisible(i)) {
        top = bottom = i;
        return;
      }
    }
  }
};
