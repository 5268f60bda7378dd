// The strings documents of the languages (flexbuffers vectors of texts): checked whole, then every
// text read by id.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "fuzz/FuzzSetup.h"
#include "game/localisation/StringsDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lorvane::fuzz::QuietOnce();
  const std::vector<std::uint8_t> bytes(data, data + size);
  try {
    StringsDocument::Verify(bytes, "fuzz");
  } catch (const std::exception&) {
    return 0;
  }
  for (std::int64_t id : {0, 1, 7, 64, 500, -1}) {
    try {
      (void)StringsDocument::Text(bytes, id);
    } catch (const std::exception&) {
    }
  }
  return 0;
}
