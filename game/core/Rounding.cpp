/*
 * Rounds by comparing the fraction above the floor with one half, and handles decimals by scaling
 * up by a power of ten, rounding and scaling back.
 */
#include "game/core/Rounding.h"

#include <cmath>
#include <limits>

namespace {

double WholeHalfToEven(double value) {
  if (!std::isfinite(value)) return value;
  const double below = std::floor(value);
  const double fraction = value - below;
  if (fraction < 0.5) return below;
  if (fraction > 0.5) return below + 1.0;
  // A tie: 2.5 has the even floor 2 and stays there, while -2.5 has the odd floor -3 and goes up
  // to -2.
  return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

}  // namespace

double Rounding::HalfToEven(double value, int decimals) {
  if (decimals <= 0) return WholeHalfToEven(value);
  const double scale = std::pow(10.0, decimals);
  const double scaled = value * scale;
  // Past 2^52 every double is whole already; scaling back would only lose digits.
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0) return value;
  return WholeHalfToEven(scaled) / scale;
}

std::int64_t Rounding::ToEvenInteger(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = WholeHalfToEven(value);
  // The literal is 2^63 as a double, one past the largest 64-bit integer; casting it would be
  // undefined.
  if (rounded >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
  if (rounded <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(rounded);
}
