#pragma once
// Two-letter country codes of the players' countries. The value is what is stored (a 32-bit integer);
// `Asked` and `Unknown` mark a country that was asked for but not yet answered, and one never asked.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

enum class Countries : std::int32_t {
  Asked = -1, Unknown = 0,
  AR = 1, AT, AU, BE, BG, BR, CA, CH, CL, CO, CR, CZ, DE, DK, ES, FI, FR, GB, GR, HR, HU, ID, IE, IT,
  LT, MX, MY, NL, NO, PE, PL, PR, PT, RO, RS, RU, SE, SG, SI, SK, TR, UA, US, EC, AZ, CY, IQ, IN, BA,
  MD, DZ, KZ, MA, EG,
};

// Every member in value order, `Asked` first.
const std::vector<Countries>& AllCountries();

// The enumerator name ("AR", "Unknown"); the empty text for a value without a member.
std::string_view EnumName(Countries country);

// The member named exactly (case-sensitive); none for any other text.
std::optional<Countries> ParseCountries(std::string_view name);
