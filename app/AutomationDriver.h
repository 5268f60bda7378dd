#pragma once
// Runs a script of commands against the running game without a window, the way QA and the tests
// drive it. One command per line ('#' starts a comment); coordinates are canvas units:
//   frames N            run N frames of 1/60 s
//   wait SECONDS        run frames until that much time has passed on the manual clock
//   tap X Y             press and release at a point
//   tap-on NAME         tap the centre of the object of that name that a tap reaches (visible and
//                       raycastable; of several, the one drawn last, on top); none is a script error
//   drag X1 Y1 X2 Y2 ... [--seconds S]   press, move along the points over S seconds (0.25), release
//   drag-over TEXT ... [--seconds S]     drag through the centres of the visible objects whose label
//                       shows each text, in order (of several, the topmost not passed yet: the
//                       letters of a word on the wheel); a text nothing more shows is a script error
//   press X Y / move X Y / release X Y   one step of a drag held across commands, one frame each
//   type TEXT           type text (into the focused text field)
//   key back|return|backspace   press the back key, or a key of the focused text field
//   screenshot NAME.png draw the scene as it stands and write it into the screenshot folder
//   dump NAME.json      write the scene tree (names, active flags, world rectangles, visible,
//                       raycastable, texts, component types, interactable) into the screenshot folder
//   quit                stop here
// An unknown command or a bad argument stops the run with the line number (exit code 2): numbers
// beyond the float range, points more than 20000 units from the origin, and `frames`, `wait` or drag
// seconds beyond an hour of game time are bad arguments. Output files replace what the folder holds
// under their name (a link there is replaced, not followed).
// Before each frame the driver waits for the background work that is due (see BackgroundWork), so
// a script sees the same game at the same step however fast the machine runs it.
#include <filesystem>
#include <istream>
#include <string>
#include <string_view>

namespace engine {
class Engine;
class ManualTimeSource;
}  // namespace engine

namespace lorvane {

class AutomationDriver {
 public:
  AutomationDriver(engine::Engine& engine, engine::ManualTimeSource& clock, std::filesystem::path outputDir);

  // Returns the process exit code: 0 when the script ran to its end or quit, 2 on a script error,
  // 1 when an output file could not be written.
  int Run(std::istream& script);

  static constexpr double kFrameSeconds = 1.0 / 60.0;

 private:
  void Frame();
  void Step(double seconds);
  bool Screenshot(const std::string& name);
  bool Dump(const std::string& name);
  bool WriteOutput(const std::string& name, std::string_view content);

  engine::Engine& engine_;
  engine::ManualTimeSource& clock_;
  std::filesystem::path outputDir_;
};

}  // namespace lorvane
