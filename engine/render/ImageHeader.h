#pragma once
// Reads the declared width and height of a PNG or JPEG from its header without decoding it, so an
// oversized or hostile picture is refused before any pixel memory is allocated.
#include <cstdint>
#include <optional>
#include <span>

namespace engine {

enum class ImageFormat { Png, Jpeg };

struct ImageHeader {
  ImageFormat format;
  int width = 0;
  int height = 0;

  // None when the bytes are neither a PNG nor a JPEG, or the header is cut short.
  static std::optional<ImageHeader> Read(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
