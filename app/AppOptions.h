#pragma once
// What the command line asks of the lorvane executable.
namespace lorvane {

struct AppOptions {
  bool headless = false;
  // Frames to run before exiting; 0 runs until the application asks to quit.
  int frames = 0;
};

}  // namespace lorvane
