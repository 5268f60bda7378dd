#pragma once
// The widgets demo (`--scene widgets`): a snapping carousel of tour cards with page dots, a start
// button that shows a toast and a confetti burst, the avatar picker and the sound switch.
namespace engine {
class GameObject;
}

namespace lorvane {

// Builds the demo in the current scene and returns the canvas object.
engine::GameObject* BuildWidgetsDemoScene();

}  // namespace lorvane
