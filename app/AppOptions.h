#pragma once
// What the command line asks of the lorvane executable.
#include <string>

namespace lorvane {

struct AppOptions {
  bool headless = false;
  // Frames to run before exiting; 0 runs until the application asks to quit.
  int frames = 0;
  // The scene to start (empty: the registry's default).
  std::string scene;
  // An automation script to run headless ("-": standard input); see AutomationDriver.
  std::string script;
  // Where the script's screenshots and dumps go.
  std::string screenshotDir = ".";
  // Headless without a script: write the last frame to this PNG before exiting.
  std::string screenshot;
  // The player's data folder (empty: the platform's default).
  std::string dataDir;
  // The embedded server's folder (empty: the setting "serverDir", else the platform's default).
  std::string serverDir;
  // Start as if the player had tapped a scheduled reminder: its id, or 0 for the one due first;
  // negative: an ordinary start.
  int openNotification = -1;
};

}  // namespace lorvane
