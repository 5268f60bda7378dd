// Slot levels: the JSON of a level-set level as the server and the data folder hold it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzSetup.h"
#include "game/content/UltraLevel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lorvane::fuzz::QuietOnce();
  const auto level = UltraLevel::FromJson(std::string_view(reinterpret_cast<const char*>(data), size));
  if (level) (void)level->UnusableReason();
  return 0;
}
