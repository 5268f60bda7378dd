/*
 * Converts a pixel rectangle to anchor fractions and compares two rectangles exactly.
 */
#include "game/core/SafeAreaAnchors.h"

#include "engine/render/Screen.h"

std::optional<SafeAreaAnchors::Anchors> SafeAreaAnchors::Of(const engine::Rect& r) {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  if (w <= 0 || h <= 0) return std::nullopt;
  // On a 1080x1920 screen, an area at (108, 96) sized 972x1824 gives min (0.1, 0.05) and max (1,
  // 1).
  return Anchors{{r.x / w, r.y / h}, {(r.x + r.width) / w, (r.y + r.height) / h}};
}

bool SafeAreaAnchors::Differs(const engine::Rect& a, const engine::Rect& b) {
  return a.x != b.x || a.y != b.y || a.width != b.width || a.height != b.height;
}
