/*
 * Builds a separate curve from the source curve's keys alone.
 */
#include "game/core/CurveExtensions.h"

engine::AnimationCurve CurveExtensions::Copy(const engine::AnimationCurve& curve) {
  return engine::AnimationCurve(curve.keys());
}
