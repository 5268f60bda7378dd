// The remote offer of level sets ("levelSet/{language}/meta"): a list of entries whose counts must
// be whole 32-bit numbers.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/SafeJson.h"
#include "fuzz/FuzzSetup.h"
#include "game/content/LevelsetMeta.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lorvane::fuzz::QuietOnce();
  const auto document = engine::SafeJson::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (document.is_discarded()) return 0;
  try {
    for (const LevelsetMeta& meta : document.get<std::vector<LevelsetMeta>>()) {
      // Read back as written: the counts survived the conversion whole.
      if (nlohmann::json(meta).at("LevelCount") != meta.LevelCount) __builtin_trap();
    }
  } catch (const nlohmann::json::exception&) {
  }
  return 0;
}
