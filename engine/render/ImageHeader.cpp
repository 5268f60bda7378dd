/*
 * Tells a PNG from a JPEG by the leading bytes and takes the declared size from the header. A PNG
 * has its size at a fixed offset, so Read picks it up directly. A JPEG goes to ReadJpeg, which
 * hops from segment to segment until it meets a frame header.
 */
#include "engine/render/ImageHeader.h"

#include <algorithm>

namespace engine {
namespace {

std::uint32_t Be32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
int Be16(const std::uint8_t* p) { return (p[0] << 8) | p[1]; }

// C4, C8 and CC lie inside the range but do not start a frame, so their bytes must not be read as
// a size.
bool IsStartOfFrame(std::uint8_t m) {
  return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

std::optional<ImageHeader> ReadJpeg(std::span<const std::uint8_t> b) {
  std::size_t i = 2;
  while (i + 1 < b.size()) {
    if (b[i] != 0xFF) return std::nullopt;
    while (i < b.size() && b[i] == 0xFF) ++i;  // fill bytes
    if (i >= b.size()) return std::nullopt;
    const std::uint8_t marker = b[i++];
    // These markers have no length field, so the next marker follows at once.
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end or scan before any frame
    if (i + 2 > b.size()) return std::nullopt;
    const int length = Be16(&b[i]);
    if (length < 2) return std::nullopt;
    if (IsStartOfFrame(marker)) {
      if (i + 7 > b.size()) return std::nullopt;
      // Two length bytes and one precision byte come first, then height before width.
      return ImageHeader{ImageFormat::Jpeg, Be16(&b[i + 5]), Be16(&b[i + 3])};
    }
    // The length counts its own two bytes, so adding it lands on the next marker.
    i += static_cast<std::size_t>(length);
  }
  return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> ImageHeader::Read(std::span<const std::uint8_t> b) {
  static const std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() >= 24 && std::equal(kPng, kPng + 8, b.begin())) {
    if (!(b[12] == 'I' && b[13] == 'H' && b[14] == 'D' && b[15] == 'R')) return std::nullopt;
    const std::uint32_t w = Be32(&b[16]), h = Be32(&b[20]);
    // A larger value would turn negative as an int.
    if (w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
    return ImageHeader{ImageFormat::Png, static_cast<int>(w), static_cast<int>(h)};
  }
  if (b.size() >= 4 && b[0] == 0xFF && b[1] == 0xD8) return ReadJpeg(b);
  return std::nullopt;
}

}  // namespace engine
