#pragma once
// The content's random numbers: SplitMix64 with our own range reduction, so the same seed gives the
// same levels with every compiler and standard library.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  // A seed from a text and a number (a language and a level), stable across runs.
  static std::uint64_t Seed(std::string_view text, std::uint64_t n) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h ^ (n * 0x9E3779B97F4A7C15ull);
  }

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, n); n > 0.
  std::size_t Below(std::size_t n) {
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    std::uint64_t v;
    do v = Next(); while (v >= limit);
    return static_cast<std::size_t>(v % n);
  }
  // Uniform in [lo, hi].
  int Between(int lo, int hi) { return lo + static_cast<int>(Below(static_cast<std::size_t>(hi - lo + 1))); }
  template <class T>
  void Shuffle(T& items) {
    for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[Below(i)]);
  }

 private:
  std::uint64_t state_;
};
