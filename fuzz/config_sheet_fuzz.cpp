// Configuration sheets as the server holds them ("config/..."): a flat JSON object of scalars,
// whose values the game then reads as invariant-culture numbers.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "fuzz/FuzzSetup.h"
#include "game/config/InvariantNumber.h"
#include "game/config/ConfigSheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lorvane::fuzz::QuietOnce();
  try {
    const ConfigSheet sheet = ParseConfigSheet(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& [key, value] : sheet) {
      (void)InvariantNumber::ParseInt(value);
      (void)InvariantNumber::ParseFloat(value);
    }
  } catch (const std::exception&) {
  }
  return 0;
}
