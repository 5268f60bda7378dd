#pragma once
// The engine's global random generator (draws for gameplay and effects), seedable so tests repeat.
// Concurrency: main thread only.
#include <cstdint>

namespace engine {

class Random {
 public:
  static void Seed(std::uint32_t seed);
  // An integer in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  // A float in [min, maxInclusive]; the two may come in either order.
  static float Range(float min, float maxInclusive);
  // A float in [0, 1].
  static float Value();
};

}  // namespace engine
