#pragma once
// An empty base of animated UI components: a UI rectangle component with a Shake of no arguments that
// does nothing (the rectangle's own shake stays reachable).
#include "game/core/UIRectBehaviour.h"

class UIAnimationBehaviour : public UIRectBehaviour {
public:
    using UIRectBehaviour::Shake;
    void Shake() {}
};
