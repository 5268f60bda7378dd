/*
 * Builds a complete engine around a hand-driven clock and takes it down again. Setup replaces
 * process-wide state (folders, preferences, time source, current scene) before the engine exists,
 * and frames then run only when the clock is advanced and Tick called.
 */
#include "engine/testing/HeadlessApp.h"

#include "engine/core/Application.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/MemoryPreferenceStore.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/input/PointerGesture.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UiSystem.h"

#include <stdlib.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <system_error>

namespace engine::testing {

namespace {
std::filesystem::path MakeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "lorvane-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in pattern, so the returned path is that of the
  // new folder.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}
}  // namespace

HeadlessApp::HeadlessApp() : HeadlessApp(Options{}) {}

HeadlessApp::HeadlessApp(Options options) : options_(options) {
  MarkMainThread();
  ResetProcessState();
  root_ = MakeTempFolder();
  persistentData_ = root_ / "persistent";
  data_ = root_ / "data";
  streamingAssets_ = root_ / "streaming";
  for (const auto& folder : {persistentData_, data_, streamingAssets_}) std::filesystem::create_directories(folder);
  Application::Configure({persistentData_, streamingAssets_, data_, true});
  SetPreferences(std::make_unique<MemoryPreferenceStore>());
  clock_ = std::make_shared<ManualTimeSource>();
  SetTimeSource(clock_);
  Time::Reset();
  log_ = std::make_unique<LogCapture>();
  // Read before the new Scene exists: with no current scene, its constructor would make itself
  // current and be remembered here.
  previousScene_ = Scene::Current();
  scene_ = std::make_unique<Scene>("Test");
  Scene::SetCurrent(scene_.get());
  engine_ = std::make_unique<Engine>();
  UiSystem::Install(*engine_);
}

HeadlessApp::~HeadlessApp() {
  engine_.reset();
  // The scene goes while the log capture and clock are still in place, as OnDisable and OnDestroy
  // hooks run here.
  scene_.reset();
  Scene::SetCurrent(previousScene_);
  ResetProcessState();
  SetPreferences(std::make_unique<MemoryPreferenceStore>());
  log_.reset();
  SetTimeSource(nullptr);
  Time::Reset();
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

void HeadlessApp::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    clock_->Advance(options_.frameSeconds);
    engine_->Tick();
  }
}

void HeadlessApp::AdvanceTime(double seconds) {
  // Whole frames, then one shorter frame for what is left (a tiny remainder is rounding, not time).
  while (seconds > options_.frameSeconds * 1e-3) {
    // With frames of 1/60 s, 0.49 s gives 29 whole frames and one of about 0.0067 s.
    double step = std::min(seconds, options_.frameSeconds);
    clock_->Advance(step);
    engine_->Tick();
    seconds -= step;
  }
}

void HeadlessApp::Tap(Vector2 canvasPoint, int pointerId) {
  PointerGesture::Tap(Camera::main().WorldToScreenPoint(canvasPoint), [this] { Step(1); }, pointerId);
}

void HeadlessApp::Drag(const std::vector<Vector2>& canvasPoints, double seconds, int pointerId) {
  std::vector<Vector2> screen;
  // All points are converted before the first frame, so a camera moving during the drag does not
  // shift them.
  for (const Vector2& p : canvasPoints) screen.push_back(Camera::main().WorldToScreenPoint(p));
  // At least one frame, even for zero seconds; 0.25 s at 1/60 s gives 15.
  const int frames = std::max(1, static_cast<int>(std::lround(seconds / options_.frameSeconds)));
  PointerGesture::Drag(screen, frames, [this] { Step(1); }, pointerId);
}

}  // namespace engine::testing
