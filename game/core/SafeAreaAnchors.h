#pragma once
// The anchors that place a panel over the screen's safe area: the safe rectangle in pixels divided
// by the screen's size. Shared by the two safe-area components.
#include <optional>

#include "engine/scene/Rect.h"
#include "engine/scene/Vector2.h"

class SafeAreaAnchors {
 public:
  struct Anchors {
    engine::Vector2 min;
    engine::Vector2 max;
  };

  // None while the screen has no size (no renderer yet): dividing by it would give non-numbers.
  static std::optional<Anchors> Of(const engine::Rect& safeArea);
  static bool Differs(const engine::Rect& a, const engine::Rect& b);
};
