#pragma once
// Scene data of the loading overlay: a dimmed backdrop that takes every touch, with a small card
// holding a turning ring of dots and "Loading…". Built inactive; the navigator shows it.
#include "engine/scene/GameObject.h"

class LoadingViewBuilder {
 public:
  static engine::GameObject* Build(engine::GameObject& parent);
};
