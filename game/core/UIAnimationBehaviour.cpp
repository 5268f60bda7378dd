#include "game/core/UIAnimationBehaviour.h"

// Everything of this base is in its header; this unit keeps the header compiled with the game.
