/*
 * Turns the output of one shared Mersenne Twister engine into bounded integers and doubles. Both
 * shorter integer draws end in the virtual two-bound overload, so overriding that one redirects
 * them too. Draws advance the engine, so the order of calls decides which values a seed yields.
 */
#include "game/core/RandomGenerator.h"

#include <limits>
#include <stdexcept>

RandomGenerator::RandomGenerator() : engine_(std::random_device{}()) {}

RandomGenerator::RandomGenerator(std::uint32_t seed) : engine_(seed) {}

void RandomGenerator::Seed(std::uint32_t seed) { engine_.seed(seed); }

int RandomGenerator::Next() { return Next(0, std::numeric_limits<int>::max()); }

int RandomGenerator::Next(int maxExclusive) {
  if (maxExclusive < 0) throw std::out_of_range("RandomGenerator::Next: maxExclusive is negative");
  return Next(0, maxExclusive);
}

int RandomGenerator::Next(int minInclusive, int maxExclusive) {
  if (minInclusive > maxExclusive) {
    throw std::out_of_range("RandomGenerator::Next: minInclusive is greater than maxExclusive");
  }
  // An empty range has to leave before the distribution is built, which requires its lower bound
  // not to exceed its upper. The engine does not advance here.
  if (minInclusive == maxExclusive) return minInclusive;
  // The distribution includes both ends, hence the minus 1: Next(0, 6) draws 0 to 5.
  std::uniform_int_distribution<std::int64_t> draw(minInclusive, std::int64_t{maxExclusive} - 1);
  return static_cast<int>(draw(engine_));
}

double RandomGenerator::NextDouble() {
  // 53 random bits over 2^53: uniform on [0, 1) and never rounds up to 1.
  const std::uint64_t high = engine_() >> 5;  // 27 bits
  const std::uint64_t low = engine_() >> 6;   // 26 bits
  return static_cast<double>((high << 26) | low) / 9007199254740992.0;
}
