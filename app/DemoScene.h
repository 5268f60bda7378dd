#pragma once
// A small scene of the UI toolkit alone: a title, three buttons that report their clicks, a
// scrolling list and a text field. The automation driver and the tests use it until the game's own
// scenes exist; it is also what `scripts/play` shows.
namespace engine {
class GameObject;
}

namespace lorvane {

// Builds the demo under a new canvas in the current scene and returns the canvas object.
engine::GameObject* BuildDemoScene();

}  // namespace lorvane
