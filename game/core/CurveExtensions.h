#pragma once
// Helpers on the engine's editable curves.
#include "engine/tween/AnimationCurve.h"

class CurveExtensions {
 public:
  // A new curve holding a copy of the curve's keys.
  static engine::AnimationCurve Copy(const engine::AnimationCurve& curve);
};
