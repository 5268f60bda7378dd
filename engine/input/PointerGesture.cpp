/*
 * Plays gestures by injecting one raw event at a time and running the caller's frame callback
 * after it. The callback has to reach Input::BeginFrame, otherwise the events only pile up in the
 * queue.
 */
#include "engine/input/PointerGesture.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {
namespace {

// Walks the segments, using up the distance. On (0,0), (10,0), (10,10) a distance of 15 leaves 5
// after the first segment and gives (10,5). Past the end it gives the last point; the list must
// not be empty.
Vector2 Along(const std::vector<Vector2>& pts, float distance) {
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    const float len = Vector2::Distance(pts[i], pts[i + 1]);
    // Repeated points make a segment of length zero, which is skipped to avoid dividing by it.
    if (distance <= len && len > 0.f) return Vector2::Lerp(pts[i], pts[i + 1], distance / len);
    distance -= len;
  }
  return pts.back();
}

}  // namespace

void PointerGesture::Tap(Vector2 screen, const std::function<void()>& frame, int pointerId) {
  Input::InjectPointerDown(pointerId, screen);
  frame();
  Input::InjectPointerUp(pointerId, screen);
  frame();
}

void PointerGesture::Drag(const std::vector<Vector2>& pts, int moveFrames, const std::function<void()>& frame, int pointerId) {
  if (pts.empty()) return;
  Input::InjectPointerDown(pointerId, pts.front());
  frame();
  float total = 0.f;
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) total += Vector2::Distance(pts[i], pts[i + 1]);
  moveFrames = std::max(1, moveFrames);
  for (int f = 1; f <= moveFrames; ++f) {
    Input::InjectPointerMove(pointerId, Along(pts, total * static_cast<float>(f) / static_cast<float>(moveFrames)));
    frame();
  }
  Input::InjectPointerUp(pointerId, pts.back());
  frame();
}

}  // namespace engine
