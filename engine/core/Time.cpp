/*
 * Turns readings of the current time source into frame deltas and running totals. BeginFrame
 * measures from the baseline that Reset or the previous frame left, and realtimeSinceStartup reads
 * the clock directly between frames.
 */
#include "engine/core/Time.h"

#include "engine/core/TimeSource.h"

namespace engine {
namespace {
// The source the last frame was measured with; a replaced source restarts the measurement.
std::weak_ptr<TimeSource> gSource;
double gLastMonotonic = 0;
double gStartMonotonic = 0;
}  // namespace

void Time::BeginFrame() {
  const auto source = CurrentTimeSource();
  const double now = source->MonotonicSeconds();
  double delta = 0;
  // A source that has been destroyed locks to null, which never equals the current one, so it
  // counts as replaced.
  if (gSource.lock() == source) {
    delta = now > gLastMonotonic ? now - gLastMonotonic : 0;
  } else {
    // Backdates the start so realtimeSinceStartup carries on: with 5 s counted and a new clock at
    // 1000, the start becomes 995.
    gStartMonotonic = now - unscaledTime_;
    gSource = source;
  }
  gLastMonotonic = now;
  unscaledDeltaTime_ = static_cast<float>(delta);
  deltaTime_ = static_cast<float>(delta * timeScale_);
  unscaledTime_ += delta;
  time_ += delta * timeScale_;
  ++frameCount_;
}

void Time::Reset() {
  const auto source = CurrentTimeSource();
  gSource = source;
  gLastMonotonic = gStartMonotonic = source->MonotonicSeconds();
  deltaTime_ = unscaledDeltaTime_ = 0;
  time_ = unscaledTime_ = 0;
  timeScale_ = 1;
  frameCount_ = 0;
}

float Time::realtimeSinceStartup() {
  return static_cast<float>(CurrentTimeSource()->MonotonicSeconds() - gStartMonotonic);
}

}  // namespace engine
