#pragma once
// Rounding to the nearest value with ties going to the even neighbour (2.5 -> 2, 3.5 -> 4), the one
// rounding the economy and the countdowns use: the piggy bank's gold, the countdown seconds, the
// quest bar's one-step check and the wheel's tick lengths all round this way, whatever the
// floating-point environment's rounding mode is.
#include <cstdint>

class Rounding {
 public:
  Rounding() = delete;

  // `value` rounded to `decimals` places (0 or more), halves to even.
  static double HalfToEven(double value, int decimals = 0);
  // `value` rounded to a whole number, halves to even; saturates at the 64-bit range.
  static std::int64_t ToEvenInteger(double value);
};
