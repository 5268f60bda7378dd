// The strings documents of the languages (flexbuffers vectors of texts): checked whole, then every
// text read by id.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "fuzz/FuzzSetup.h"
#include "game/localisation/TextLocalisation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lorvane::fuzz::QuietOnce();
  const std::vector<std::uint8_t> bytes(data, data + size);
  for (int id : {0, 1, 7, 64, 500, -1}) {
    try {
      (void)TextLocalisation::TextInDocument(bytes, Language::EN, static_cast<TextNames>(id));
    } catch (const std::exception&) {
      return 0;  // a document refused once is refused for every id
    }
  }
  return 0;
}
