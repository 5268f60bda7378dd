/*
 * Maps countries to their names and back through one table shifted by one, because the lowest
 * value is -1. The full list is also counted from the table's size, so a country added to the
 * enumeration needs its name at the matching position here.
 */
#include "game/storage/Countries.h"

#include <array>

namespace {
// Index = value + 1.
constexpr std::array<std::string_view, 56> kNames = {
    "Asked", "Unknown", "AR", "AT", "AU", "BE", "BG", "BR", "CA", "CH", "CL", "CO", "CR", "CZ",
    "DE",    "DK",      "ES", "FI", "FR", "GB", "GR", "HR", "HU", "ID", "IE", "IT", "LT", "MX",
    "MY",    "NL",      "NO", "PE", "PL", "PR", "PT", "RO", "RS", "RU", "SE", "SG", "SI", "SK",
    "TR",    "UA",      "US", "EC", "AZ", "CY", "IQ", "IN", "BA", "MD", "DZ", "KZ", "MA", "EG",
};
}  // namespace

const std::vector<Countries>& AllCountries() {
  static const std::vector<Countries> all = [] {
    std::vector<Countries> a;
    // With 56 names, v runs from -1 to 54, the value of EG.
    for (int v = -1; v < static_cast<int>(kNames.size()) - 1; ++v) a.push_back(static_cast<Countries>(v));
    return a;
  }();
  return all;
}

std::string_view EnumName(Countries country) {
  // Widening to 64 bits before adding 1 keeps the largest 32-bit value from overflowing.
  const auto index = static_cast<std::int64_t>(country) + 1;
  if (index < 0 || index >= static_cast<std::int64_t>(kNames.size())) return {};
  return kNames[static_cast<std::size_t>(index)];
}

std::optional<Countries> ParseCountries(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Countries>(static_cast<int>(i) - 1);
  return std::nullopt;
}
