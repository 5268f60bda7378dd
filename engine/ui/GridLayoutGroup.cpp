/*
 * Sizes and places equal cells in a grid. The two Calculate methods turn the child count and
 * constraint into width and height requests, and the two Set methods then write to the children.
 * The vertical request in flexible mode reads the current rectangle width, so the width must be
 * settled before it runs. SetLayoutVertical writes both axes, because a cell's column depends on
 * the row and column counts together.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

int GridLayoutGroup::CellCountAlong(float size, float cell, float space, float pad) const {
  if (cell + space <= 0.f) return INT_MAX;
  // One gap is added back because the last cell has none after it: size 320, cell 100, gap 10 and
  // no padding give 330 / 110 = 3 cells. The 0.001 keeps rounding from losing a cell that fits
  // exactly.
  return std::max(1, static_cast<int>(std::floor((size - pad + space + 0.001f) / (cell + space))));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int n = static_cast<int>(rectChildren().size());
  int minColumns, preferredColumns;
  if (constraint_ == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    // Rounds up so that a partly filled column counts: 7 children in 3 rows need 3 columns.
    minColumns = preferredColumns = static_cast<int>(std::ceil(n / static_cast<float>(constraintCount_) - 0.001f));
  } else {
    minColumns = 1;
    // Prefers a roughly square grid, so 7 children ask for 3 columns, while the minimum stays at
    // one.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  }
  const float pad = padding().horizontal();
  SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                        pad + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1.f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int n = static_cast<int>(rectChildren().size());
  int rows;
  if (constraint_ == Constraint::FixedColumnCount) {
    rows = static_cast<int>(std::ceil(n / static_cast<float>(constraintCount_) - 0.001f));
  } else if (constraint_ == Constraint::FixedRowCount) {
    rows = constraintCount_;
  } else {
    const int columns = CellCountAlong(transform().rect().width, cellSize_.x, spacing_.x, padding().horizontal());
    rows = static_cast<int>(std::ceil(n / static_cast<float>(columns)));
  }
  const float h = padding().vertical() + (cellSize_.y + spacing_.y) * rows - spacing_.y;
  SetLayoutInputForAxis(h, h, -1.f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
  // Sizes first; places are set with the vertical pass, when both counts are known.
  for (RectTransform* child : rectChildren()) SetChildAlongAxis(*child, 0, 0.f, cellSize_.x);
}

void GridLayoutGroup::SetLayoutVertical() {
  const auto& children = rectChildren();
  const int n = static_cast<int>(children.size());
  // Besides saving work, this keeps the clamps below valid, since their upper bound n must not be
  // under 1.
  if (n == 0) return;
  const Rect r = transform().rect();
  int countX, countY;
  if (constraint_ == Constraint::FixedColumnCount) {
    countX = constraintCount_;
    countY = n > countX ? (n + countX - 1) / countX : 1;
  } else if (constraint_ == Constraint::FixedRowCount) {
    countY = constraintCount_;
    countX = n > countY ? (n + countY - 1) / countY : 1;
  } else {
    countX = CellCountAlong(r.width, cellSize_.x, spacing_.x, padding().horizontal());
    countY = CellCountAlong(r.height, cellSize_.y, spacing_.y, padding().vertical());
  }
  // Relies on the order of Corner: odd values are right corners, and values from 2 up are lower
  // ones. LowerLeft is 2, giving cornerX 0 and cornerY 1.
  const int cornerX = static_cast<int>(startCorner_) % 2;
  const int cornerY = static_cast<int>(startCorner_) / 2;
  int perMain, actualX, actualY;
  if (startAxis_ == Axis::Horizontal) {
    perMain = countX;
    // Counts only the cells in use, so alignment moves the filled block and not empty columns: 3
    // children with room for 5 columns give actualX 3.
    actualX = std::clamp(countX, 1, n);
    actualY = std::clamp(countY, 1, (n + perMain - 1) / perMain);
  } else {
    perMain = countY;
    actualY = std::clamp(countY, 1, n);
    actualX = std::clamp(countX, 1, (n + perMain - 1) / perMain);
  }
  const float requiredX = actualX * cellSize_.x + (actualX - 1) * spacing_.x;
  const float requiredY = actualY * cellSize_.y + (actualY - 1) * spacing_.y;
  const float startX = GetStartOffset(0, requiredX), startY = GetStartOffset(1, requiredY);
  for (int i = 0; i < n; ++i) {
    int x, y;
    if (startAxis_ == Axis::Horizontal) {
      x = i % perMain;
      y = i / perMain;
    } else {
      x = i / perMain;
      y = i % perMain;
    }
    // Mirrors inside the used block: with 3 columns, column 0 becomes 2.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0, startX + (cellSize_.x + spacing_.x) * x, cellSize_.x);
    SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1, startY + (cellSize_.y + spacing_.y) * y, cellSize_.y);
  }
}

}  // namespace engine
