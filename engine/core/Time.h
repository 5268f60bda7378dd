#pragma once
// Frame time: how long the last frame took (scaled by timeScale and unscaled), the time since start
// (scaled and unscaled) and the frame count. The engine tick calls BeginFrame once per frame, which
// reads the current time source's monotonic clock.
//
// Concurrency: main thread only (BeginFrame and the readers run there).
namespace engine {

class Time {
 public:
  static float deltaTime() { return deltaTime_; }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  static float time() { return static_cast<float>(time_); }
  static float unscaledTime() { return static_cast<float>(unscaledTime_); }
  // Seconds of the monotonic clock since the last Reset, whether or not frames ran.
  static float realtimeSinceStartup();
  static float timeScale() { return timeScale_; }
  // Negative scales are taken as 0 (time never runs backwards).
  static void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }
  static int frameCount() { return frameCount_; }

  // Starts a frame: the deltas are the monotonic time since the previous BeginFrame (0 on the first
  // frame and on the first frame after the time source was replaced).
  static void BeginFrame();
  // Back to frame 0, time 0, scale 1, measured from the current time source.
  static void Reset();

 private:
  static inline float deltaTime_ = 0;
  static inline float unscaledDeltaTime_ = 0;
  static inline double time_ = 0;
  static inline double unscaledTime_ = 0;
  static inline float timeScale_ = 1;
  static inline int frameCount_ = 0;
};

}  // namespace engine
