#pragma once
// A whole engine for scene tests, without a window: a manual time source, a fresh scene and engine,
// in-memory preferences, temporary persistent-data, streaming-assets and data folders (removed at
// the end) configured as the Application's, and a capture of the log.
// Build objects in scene(), then Step(frames) or AdvanceTime(seconds) and assert on what happened.
// Destroying the app destroys the scene (OnDisable/OnDestroy run) and resets the process's state,
// so the next test starts clean.
//
// Main thread only.
#include "engine/core/Log.h"
#include "engine/core/TimeSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/scene/Vector2.h"

namespace engine::testing {

class HeadlessApp {
 public:
  struct Options {
    // Length of one stepped frame.
    double frameSeconds = 1.0 / 60.0;
  };

  HeadlessApp();
  explicit HeadlessApp(Options options);
  ~HeadlessApp();
  HeadlessApp(const HeadlessApp&) = delete;
  HeadlessApp& operator=(const HeadlessApp&) = delete;

  Engine& engine() { return *engine_; }
  Scene& scene() { return *scene_; }
  ManualTimeSource& clock() { return *clock_; }
  LogCapture& log() { return *log_; }
  const std::filesystem::path& persistentDataPath() const { return persistentData_; }
  const std::filesystem::path& dataPath() const { return data_; }
  const std::filesystem::path& streamingAssetsPath() const { return streamingAssets_; }
  double frameSeconds() const { return options_.frameSeconds; }

  // Runs `frames` frames, the clock moving one frame length before each.
  void Step(int frames = 1);
  // Runs frames of the fixed length until `seconds` have passed (the last one shorter if needed).
  void AdvanceTime(double seconds);

  // Pointer input in canvas (world) units: a tap is a press frame and a release frame; a drag
  // presses at the first point, moves along the points over `seconds` (one move per frame) and
  // releases at the last point.
  void Tap(Vector2 canvasPoint, int pointerId = 0);
  void Drag(const std::vector<Vector2>& canvasPoints, double seconds = 0.25, int pointerId = 0);

 private:
  Options options_;
  std::filesystem::path root_;
  std::filesystem::path persistentData_;
  std::filesystem::path data_;
  std::filesystem::path streamingAssets_;
  std::shared_ptr<ManualTimeSource> clock_;
  std::unique_ptr<LogCapture> log_;
  Scene* previousScene_ = nullptr;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace engine::testing
