#pragma once
// Clips the children of this object to its rectangle, like Mask, without a graphic of its own
// (the usual viewport of a scroll view).
#include "engine/scene/Behaviour.h"

namespace engine {

class RectMask2D : public Behaviour {};

}  // namespace engine
