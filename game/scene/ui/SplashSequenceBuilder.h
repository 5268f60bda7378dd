#pragma once
// Scene data of the new-location sequence over the background layer: the darkening shade over the
// picture, and above the screens the place of the location's names (their template and two
// anchors), the full-screen tap catcher and the sequence's Play button; handed to SplashView.
#include "engine/scene/GameObject.h"

class SplashSequenceBuilder {
 public:
  // `background` is the layer holding the location's picture object "Picture", `screens` the
  // navigator's screens; the overlay goes under `canvas` at sibling index `index`.
  static void Build(engine::GameObject& canvas, engine::GameObject& background, engine::GameObject& screens, int index);
};
