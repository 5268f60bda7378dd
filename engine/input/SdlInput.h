#pragma once
// Feeds the window's SDL events to Input: the mouse as touch 0 (mouse events that SDL made from a
// touch are skipped), fingers as touches with small ids, keys, typed text, the wheel. Coordinates are
// converted to output pixels with the origin at the lower-left corner.
struct SDL_Window;

namespace engine {

class SdlInput {
 public:
  // Handles every pending event; false once the window was closed.
  static bool Pump(SDL_Window* window, int outputWidth, int outputHeight);
};

}  // namespace engine
