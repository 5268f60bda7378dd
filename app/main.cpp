// lorvane: the game. `lorvane --headless --frames 60` runs 60 frames without a window and exits;
// `lorvane --headless --script FILE` drives it with an automation script (see AutomationDriver.h).
#include "app/App.h"

#include <CLI/CLI.hpp>

// Each option is bound to a field of `options`, so a flag that is not given leaves the default
// from `AppOptions` in place, and the app is built only after parsing has filled them.
int main(int argc, char** argv) {
  CLI::App cli{"Lorvane, a word puzzle game"};
  lorvane::AppOptions options;
  cli.add_flag("--headless", options.headless, "Run without a window");
  // The upper bound is 1,073,741,824; a negative or larger count is rejected while parsing.
  cli.add_option("--frames", options.frames, "Frames to run before exiting (0: until quit)")->check(CLI::Range(0, 1 << 30));
  cli.add_option("--scene", options.scene, "Scene to start (default: the game's)");
  cli.add_option("--script", options.script, "Automation script to run headless (- for standard input)");
  cli.add_option("--screenshot-dir", options.screenshotDir, "Folder for the script's screenshots and dumps");
  cli.add_option("--screenshot", options.screenshot, "Headless: write the last frame to this PNG");
  cli.add_option("--data-dir", options.dataDir, "The player's data folder (default: the platform's)");
  cli.add_option("--open-notification", options.openNotification,
                 "Start through a tapped reminder: its id in notifications.json, 0 for the one due first")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--server-dir", options.serverDir, "The embedded server's folder (default: see platform/README.md)");
  // The macro returns from `main` on a bad argument and also for `--help`, so in both cases no
  // `App` is constructed.
  CLI11_PARSE(cli, argc, argv);
  return lorvane::App(options).Run();
}
