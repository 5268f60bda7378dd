#pragma once
// Conversions between the scene's vectors and rectangles and the render layer's plain values.
#include "engine/render/Geometry.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Vector2.h"

namespace engine {

inline RectF ToRectF(const Rect& r) { return RectF{r.x, r.y, r.width, r.height}; }
inline Rect ToRect(const RectF& r) { return Rect(r.x, r.y, r.width, r.height); }
inline PointF ToPointF(Vector2 v) { return PointF{v.x, v.y}; }

}  // namespace engine
