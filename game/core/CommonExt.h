#pragma once
// Random numbers in a range drawn from the engine's global generator. The generator argument is kept
// for the callers' sake and not consulted.
#include "game/core/RandomGenerator.h"

class CommonExt {
 public:
  // A float from start to end, both included.
  static float Range(RandomGenerator& generator, float start, float end);
  // An integer from start included to end excluded.
  static int Range(RandomGenerator& generator, int start, int end);
};
