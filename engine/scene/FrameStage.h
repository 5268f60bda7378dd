#pragma once
// The points of the frame where systems outside the scene core plug in (input, tweening, layout,
// rendering). See Engine.h for the whole frame order.
namespace engine {

enum class FrameStage {
  Input,   // input snapshot and pointer events, before Start and Update
  Tweens,  // after Update and the frame's routines
  Layout,  // after LateUpdate
  Render,  // after layout, before end-of-frame routines
};

}  // namespace engine
