#pragma once
// The lorvane executable's main loop: sets up the preferences, the scene and the engine, then runs
// frames until the frame count is reached or the application asks to quit. Headless runs step a
// manual clock by one frame of the target frame rate per frame, so they are as fast as the machine
// allows and give the same frames every time; other runs follow the real clock.
#include "app/AppOptions.h"

#include <functional>
#include <string>

namespace engine {
class Engine;
class ManualTimeSource;
}

namespace lorvane {

class App {
 public:
  explicit App(AppOptions options);
  // Runs the loop; returns the process exit code.
  int Run();

 private:
  void ConfigureFolders();
  void OpenPreferences();
  void StartServices();
  // Reports, once, a preference store that had to be moved aside at opening (needs the services).
  void ReportPreferencesRecovery();
  bool KeepRunning(int frame) const;
  // Headless runs step the manual clock that Run installed before the services started.
  void RunHeadless(engine::Engine& engine, engine::ManualTimeSource& clock);
  int RunScript(engine::Engine& engine, engine::ManualTimeSource& clock);
  // `pump` handles window events before each frame and returns false once the window closed.
  void RunRealtime(engine::Engine& engine, const std::function<bool()>& pump);
  static double FrameRate();
  AppOptions options_;
  std::string preferencesRecovery_;  // what to report once the crash reporter is up; empty: nothing
};

}  // namespace lorvane
