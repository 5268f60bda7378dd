#pragma once
// The navigation demo (`--scene navigation`): two test screens switched with a swipe, the test popup
// (Escape or its Close button closes it) and the loading overlay, under the game's navigator.
namespace engine {
class GameObject;
}

namespace lorvane {

// Builds the demo in the current scene, opens the first screen and returns the canvas object.
engine::GameObject* BuildNavigationDemoScene();

}  // namespace lorvane
