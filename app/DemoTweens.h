#pragma once
// A strip of three squares along the top of the demo that play one tween sequence, over and over
// (forth and back): the first fades out, then the second moves right, then the third shrinks.
namespace engine {
class GameObject;
}

namespace lorvane {

// Adds the strip under the demo's canvas and starts its sequence.
void AddDemoTweens(engine::GameObject& canvas);

}  // namespace lorvane
