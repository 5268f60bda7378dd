#pragma once
// Deterministic randomness of the picture builders: a counter-based generator and smooth 1D value
// noise, the same numbers on every machine and compiler for a given seed.
#include <cmath>
#include <cstdint>

inline std::uint64_t Mix64(std::uint64_t z) {
  z += 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

class ArtRandom {
 public:
  explicit ArtRandom(std::uint64_t seed) : state_(Mix64(seed)) {}
  // Uniform in [0, 1).
  float Next() { return static_cast<float>((Mix64(state_++) >> 40) * (1.0 / 16777216.0)); }
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
  int Below(int n) { return static_cast<int>(Next() * n) % n; }
  bool Chance(float p) { return Next() < p; }

 private:
  std::uint64_t state_;
};

// Smooth value noise in [-1, 1] along one axis, and its fractal sum.
inline float Noise1(float x, std::uint64_t seed) {
  const float fl = std::floor(x);
  const auto i = static_cast<std::int64_t>(fl);
  const float f = x - fl, u = f * f * (3.f - 2.f * f);
  const auto h = [seed](std::int64_t k) {
    return static_cast<float>((Mix64(seed ^ static_cast<std::uint64_t>(k) * 0xD1B54A32D192ED03ull) >> 40) *
                              (1.0 / 8388608.0)) - 1.f;
  };
  return h(i) + (h(i + 1) - h(i)) * u;
}

inline float Fractal1(float x, std::uint64_t seed, int octaves) {
  float sum = 0, amp = 0.5f, freq = 1;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * Noise1(x * freq, seed + o * 7919);
    amp *= 0.5f;
    freq *= 2.03f;
  }
  return sum;
}
