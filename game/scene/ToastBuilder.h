#pragma once
// The global toast banner: a dark translucent pill near the bottom of the screen with a white
// message, hidden until a toast is shown.
#include "engine/scene/GameObject.h"

class ToastMessageGlobal;

class ToastBuilder {
 public:
  // Builds the banner under `canvas` (inactive) and returns its component.
  static ToastMessageGlobal* Build(engine::GameObject& canvas, float bottom = 260.0f);
};
