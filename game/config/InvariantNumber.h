#pragma once
// Reading numbers out of remote text the same way on every device: the invariant culture ('.' as the
// decimal separator, no thousands separators), never the device's own, so "1.5" means one and a half
// on a phone set to a decimal-comma language too. Surrounding white space and a leading sign are
// allowed; anything else left over, an overflow or a value that is not finite reads as none.
#include <cstdint>
#include <optional>
#include <string_view>

class InvariantNumber {
 public:
  InvariantNumber() = delete;

  static std::optional<std::int32_t> ParseInt(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);
};
