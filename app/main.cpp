// lorvane: the game. `lorvane --headless --frames 60` runs 60 frames without a window and exits.
#include "app/App.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
  CLI::App cli{"Lorvane, a word puzzle game"};
  lorvane::AppOptions options;
  cli.add_flag("--headless", options.headless, "Run without a window");
  cli.add_option("--frames", options.frames, "Frames to run before exiting (0: until quit)")->check(CLI::Range(0, 1 << 30));
  CLI11_PARSE(cli, argc, argv);
  return lorvane::App(options).Run();
}
