#pragma once
// A second carousel class with exactly the fields and behaviour of HorizontalScrollSnapExt, for
// scenes that place it under its own name.
#include "game/core/HorizontalScrollSnapExt.h"

class HorizontalScrollSnapExt2 : public HorizontalScrollSnapExt {};
