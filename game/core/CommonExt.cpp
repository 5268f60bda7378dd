/*
 * Forwards both range forms to the engine's global generator, so seeding the generator passed in
 * does not affect the results.
 */
#include "game/core/CommonExt.h"

#include "engine/core/Random.h"

float CommonExt::Range(RandomGenerator& /*generator*/, float start, float end) {
  return engine::Random::Range(start, end);
}

int CommonExt::Range(RandomGenerator& /*generator*/, int start, int end) {
  return engine::Random::Range(start, end);
}
