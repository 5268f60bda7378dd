#pragma once
// A seedable pseudo-random generator with the draws the game's code asks for (integers in a range,
// doubles in [0, 1)). One object is not thread-safe: each thread draws from its own generator.
// The two primitive draws are virtual so a test can script them.
#include <cstdint>
#include <random>

class RandomGenerator {
 public:
  // Seeded from the system's entropy source.
  RandomGenerator();
  explicit RandomGenerator(std::uint32_t seed);
  virtual ~RandomGenerator() = default;
  RandomGenerator(const RandomGenerator&) = default;
  RandomGenerator& operator=(const RandomGenerator&) = default;

  void Seed(std::uint32_t seed);

  // A non-negative integer below INT32_MAX.
  int Next();
  // An integer from 0 included to maxExclusive excluded; 0 when maxExclusive is 0.
  // Throws std::out_of_range when maxExclusive is negative.
  int Next(int maxExclusive);
  // An integer from minInclusive included to maxExclusive excluded; minInclusive when both are equal.
  // Throws std::out_of_range when minInclusive is greater than maxExclusive.
  virtual int Next(int minInclusive, int maxExclusive);
  // A double in [0, 1), never 1.
  virtual double NextDouble();

 private:
  std::mt19937 engine_;
};
