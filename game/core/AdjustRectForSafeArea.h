#pragma once
// Base of full-screen panels that may need to leave room for the safe area or a banner ad. It makes
// no adjustment of its own; its start hook does nothing, and subclasses (the screens' transition
// component) inherit that.
#include "game/core/UIRectBehaviour.h"

class AdjustRectForSafeArea : public UIRectBehaviour {
 public:
  // Set in the scene; nothing reads it yet.
  bool adjustForBannerAd = false;

 protected:
  AdjustRectForSafeArea() = default;
  AdjustRectForSafeArea(const AdjustRectForSafeArea&) = default;

  void Start() override {}
};
