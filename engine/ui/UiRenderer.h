#pragma once
// The render stage of the UI: draws every root canvas (in sorting order) into the current
// renderer. Objects draw in hierarchy order, children after their parent; canvas groups multiply
// alpha; masks clip their children to their rectangle on screen.
namespace engine {

class UiRenderer {
 public:
  static void RenderAll();
};

}  // namespace engine
