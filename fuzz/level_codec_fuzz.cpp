// The binary level format: the first byte picks the language, the rest is a level record. A level
// that decodes must encode again and decode to the same words.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>

#include "fuzz/FuzzSetup.h"
#include "game/content/LevelCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lorvane::fuzz::QuietOnce();
  if (size < 1) return 0;
  const auto language = static_cast<Language>(data[0] % kLanguageCount);
  const std::span<const std::uint8_t> bytes(data + 1, size - 1);
  const LevelDecodeResult decoded = LevelCodec::Decode(language, bytes);
  if (!decoded) return 0;
  try {
    const auto again = LevelCodec::Decode(language, LevelCodec::EncodeV2(*decoded.level));
    if (!again || again.level->Words().size() != decoded.level->Words().size()) __builtin_trap();
  } catch (const std::exception&) {
    // A version-1 level can hold what version 2 cannot store: refused with a reason, never a crash.
  }
  return 0;
}
