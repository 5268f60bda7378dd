#pragma once
// Process-wide helpers the whole game shares: the game's random generator, the characters allowed in
// user names, the Unix time stamp and the MD5 digest as hexadecimal text.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/RandomGenerator.h"

class Common {
 public:
  // The game's shared generator. It is main-thread state: on the main thread every caller draws from
  // the one shared object (tests seed it); any other thread gets a generator of its own, seeded from
  // the system's entropy source, so worker code never races on the shared one.
  static RandomGenerator& Random();

  // The 284 characters a user name may be made of; only membership is asked of it.
  static const std::vector<char32_t>& AllowedCharacters();
  static bool IsAllowedCharacter(char32_t character);

  // The current UTC time as whole seconds since 1970-01-01 00:00 UTC.
  static std::int64_t Timestamp();

  // The MD5 digest of the bytes as 32 lower-case hexadecimal digits.
  static std::string CalculateMd5Hash(std::span<const std::uint8_t> bytes);
  static std::string CalculateMd5Hash(std::string_view bytes);
};
