#pragma once
// The lorvane executable's main loop: sets up the engine and the scene, then runs frames. Headless
// runs step a manual clock by one frame of the target frame rate per frame, so they are as fast as
// the machine allows and give the same frames every time.
#include "app/AppOptions.h"

namespace lorvane {

class App {
 public:
  explicit App(AppOptions options);
  // Runs the loop; returns the process exit code.
  int Run();

 private:
  void OpenPreferences();
  AppOptions options_;
};

}  // namespace lorvane
