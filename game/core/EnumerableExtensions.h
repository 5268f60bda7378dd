#pragma once
// Random draws from sequences: a uniform element, an element by weight, and a shuffled copy. The
// uniform and weighted draws use the game's shared generator (Common::Random) unless given one.
#include <cstddef>
#include <iterator>
#include <ranges>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/core/Common.h"
#include "game/core/RandomGenerator.h"

class EnumerableExtensions {
 public:
  // A uniformly drawn element. Throws std::out_of_range for an empty sequence.
  template <std::ranges::forward_range R>
  static std::ranges::range_value_t<R> Random(R&& sequence, RandomGenerator& random = Common::Random()) {
    const auto n = std::ranges::distance(sequence);
    if (n == 0) throw std::out_of_range("EnumerableExtensions::Random: the sequence is empty");
    const int i = random.Next(0, static_cast<int>(n));
    return *std::ranges::next(std::ranges::begin(sequence), i);
  }

  // An element drawn with probability proportional to weightSelector(element), in single precision:
  // r = total weight x a draw from [0, 1); the first element whose running weight reaches r, else the
  // last element. Throws std::invalid_argument for an empty sequence.
  template <std::ranges::forward_range R, class WeightSelector>
  static std::ranges::range_value_t<R> RandomElementByWeight(R&& sequence, WeightSelector&& weightSelector,
                                                             RandomGenerator& random = Common::Random()) {
    if (std::ranges::empty(sequence)) {
      throw std::invalid_argument("EnumerableExtensions::RandomElementByWeight: the sequence contains no elements");
    }
    float total = 0.0f;
    for (const auto& element : sequence) total += static_cast<float>(weightSelector(element));
    const float r = static_cast<float>(static_cast<double>(total) * random.NextDouble());
    float running = 0.0f;
    auto last = std::ranges::begin(sequence);
    for (auto it = std::ranges::begin(sequence); it != std::ranges::end(sequence); ++it) {
      running += static_cast<float>(weightSelector(*it));
      if (running >= r) return *it;
      last = it;
    }
    return *last;
  }

  // A new array with the elements in a random order; the input is left unchanged. Each call draws
  // from a generator of its own seeded from the system's entropy source, so calls in quick
  // succession give independent orders.
  template <class T>
  static std::vector<T> Shuffled(std::span<const T> array) {
    RandomGenerator own;
    return Shuffled(array, own);
  }
  template <class T>
  static std::vector<T> Shuffled(const std::vector<T>& array) {
    return Shuffled(std::span<const T>(array));
  }

  // The same shuffle drawing from the given generator (seeded ones make it repeatable).
  template <class T>
  static std::vector<T> Shuffled(std::span<const T> array, RandomGenerator& random) {
    std::vector<T> copy(array.begin(), array.end());
    for (std::size_t n = copy.size(); n > 1; --n) {
      const auto k = static_cast<std::size_t>(random.Next(0, static_cast<int>(n)));
      std::swap(copy[n - 1], copy[k]);
    }
    return copy;
  }
  template <class T>
  static std::vector<T> Shuffled(const std::vector<T>& array, RandomGenerator& random) {
    return Shuffled(std::span<const T>(array), random);
  }
};
