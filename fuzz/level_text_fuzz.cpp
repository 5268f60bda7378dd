// Level texts as downloaded and stored ("base64encoded|" + Base64 of a level record) and level files
// read back from the data folder in either form.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzSetup.h"
#include "game/content/LevelLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lorvane::fuzz::QuietOnce();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)LevelLoader::FromText(Language::EN, text, "fuzz");
  try {
    (void)LevelLoader::FromBase64(text, Language::DE);
  } catch (const std::exception&) {
  }
  return 0;
}
