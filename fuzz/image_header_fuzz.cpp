// Pictures from the file store and the data folder: the header read without decoding, and the
// decode that trusts the header only up to the size cap.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/render/ImageHeader.h"
#include "engine/render/Texture.h"
#include "fuzz/FuzzSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lorvane::fuzz::QuietOnce();
  const std::span<const std::uint8_t> bytes(data, size);
  const auto header = engine::ImageHeader::Read(bytes);
  // Small pictures only: the point is our checks around the decoder, not the decoder's speed.
  constexpr int kCap = 64;
  const auto texture = engine::Texture::Decode(bytes, kCap);
  if (texture && (!header || texture->width() > kCap || texture->height() > kCap)) __builtin_trap();
  return 0;
}
