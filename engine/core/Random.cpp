#include "engine/core/Random.h"

#include <random>


namespace engine {
namespace {
std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}
}  // namespace

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // 64-bit bounds: the span of INT_MIN..INT_MAX does not fit an int.
  std::uniform_int_distribution<long long> d(min, static_cast<long long>(maxExclusive) - 1);
  return static_cast<int>(d(Generator()));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
  const std::uint32_t bits = Generator()() >> 8;
  return static_cast<float>(bits) / 16777215.0f;
}

float Random::Range(float min, float maxInclusive) {
  const float v = min + (maxInclusive - min) * Value();
  const float lo = min < maxInclusive ? min : maxInclusive;
  const float hi = min < maxInclusive ? maxInclusive : min;
  return v < lo ? lo : (v > hi ? hi : v);  // rounding must not step outside the bounds
}

}  // namespace engine
