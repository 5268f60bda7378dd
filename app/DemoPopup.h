#pragma once
// The demo's popup: a dimmed overlay with a panel ("Content") that pops in with Appear when the
// Settings button is pressed and pops out with Disappear when its Close button is.
#include "game/core/BrindleBehaviour.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace lorvane {

class DemoPopup : public BrindleBehaviour {
 public:
  // Shows the overlay and pops the panel in.
  void Open();
  // Pops the panel out, then hides the overlay.
  void Close();
};

// Builds the popup, hidden, as the last child of the canvas (drawn on top), and opens it from `opener`.
DemoPopup* AddDemoPopup(engine::GameObject& canvas, engine::Button& opener);

}  // namespace lorvane
