/*
 * Holds a picture as 32-bit RGBA in memory and moves it between image files, pixel edits and PNG
 * output. LoadFile vets the head of a file and then passes its bytes to Decode, which checks the
 * header, decodes through SDL_image and copies the rows in, top row first. The pixel setters, Fill
 * and Resize raise a version counter when they change the contents, while the id tells texture
 * objects apart. Failed loads give a null pointer and log a warning in the cases they detect
 * explicitly.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/SdlLibraries.h"

namespace engine {
namespace {

// Atomic so that textures made on different threads get different ids; counting starts at 1, which
// leaves 0 free.
std::atomic<std::uint64_t> nextTextureId{1};

// An SDL surface over the texture's bytes (no copy).
SDL_Surface* WrapPixels(const Texture& t) {
  // The surface borrows the pixels, so the texture must outlive it and freeing the surface leaves
  // them alone. RGBA32 means the bytes run R, G, B, A on any platform.
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(t.TopDown()), t.width(), t.height(), 32,
                                            t.width() * 4, SDL_PIXELFORMAT_RGBA32);
}

}  // namespace

// Negative sizes become 0. The pixel count reads width_ and height_, so both must be declared
// before pixels_ in the class.
Texture::Texture(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)),
      id_(nextTextureId.fetch_add(1, std::memory_order_relaxed)) {}

std::shared_ptr<Texture> Texture::Create(int width, int height) { return std::make_shared<Texture>(width, height); }

// Takes over the given vector without copying the pixels; a count that doesn't match the size
// gives null.
std::shared_ptr<Texture> Texture::FromTopDownRgba(int width, int height, std::vector<Color32> pixels) {
  auto t = std::make_shared<Texture>(0, 0);
  if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return nullptr;
  t->width_ = width;
  t->height_ = height;
  t->pixels_ = std::move(pixels);
  return t;
}

std::shared_ptr<Texture> Texture::Decode(std::span<const std::uint8_t> bytes, int maxDimension) {
  const auto header = ImageHeader::Read(bytes);
  if (!header) {
    Log::Warning("Picture refused: not a PNG or JPEG ({} bytes)", bytes.size());
    return nullptr;
  }
  // Checked before decoding, so an oversized picture is turned away before memory is spent on its
  // pixels.
  if (header->width <= 0 || header->height <= 0 || header->width > maxDimension || header->height > maxDimension) {
    Log::Warning("Picture refused: declares {}x{}, the limit is {}", header->width, header->height, maxDimension);
    return nullptr;
  }
  SdlLibraries::EnsureImages();
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 hands the stream to SDL_image, which closes it even when decoding fails.
  SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!decoded) {
    Log::Warning("Picture failed to decode: {}", IMG_GetError());
    return nullptr;
  }
  // Brings palette, grey and RGB pictures to the one layout the texture stores.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  if (!rgba) {
    Log::Warning("Picture failed to convert: {}", SDL_GetError());
    return nullptr;
  }
  // The decoder may disagree with the header (a forged header); the cap holds for what was decoded too.
  std::shared_ptr<Texture> result;
  if (rgba->w <= maxDimension && rgba->h <= maxDimension) {
    result = std::make_shared<Texture>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
      // Copied row by row because the surface's pitch can be larger than width * 4.
      const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch;
      std::memcpy(result->pixels_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(rgba->w), src,
                  static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
  }
  SDL_FreeSurface(rgba);
  return result;
}

std::shared_ptr<Texture> Texture::LoadFile(const std::string& path, int maxDimension) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) {
    Log::Warning("Picture not found: {}", path);
    return nullptr;
  }
  const Sint64 size = SDL_RWsize(rw);
  // The header first: a file that is no picture, or declares one beyond the cap, is refused before
  // the rest of it is read (a JPEG's size can sit behind metadata, hence the generous head).
  constexpr Sint64 kHeadBytes = 256 * 1024;
  // Allows the size of the largest raw RGBA picture plus the head: a cap of 1024 gives 4194304 +
  // 262144 = 4456448 bytes.
  const Sint64 limit = static_cast<Sint64>(maxDimension) * maxDimension * 4 + kHeadBytes;
  // SDL reports an unknown size as negative; the clamp turns that into an empty buffer.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::clamp<Sint64>(size, 0, kHeadBytes)));
  std::size_t read = bytes.empty() ? 0 : SDL_RWread(rw, bytes.data(), 1, bytes.size());
  bytes.resize(read);
  const auto header = ImageHeader::Read(bytes);
  if (!header || header->width <= 0 || header->height <= 0 || header->width > maxDimension ||
      header->height > maxDimension || size > limit) {
    SDL_RWclose(rw);
    Log::Warning("Picture refused before reading it whole: {} ({} bytes)", path, size);
    return nullptr;
  }
  // Only files longer than the head need a second read, which continues after the bytes already
  // there. A short read trims the buffer to what arrived.
  if (size > static_cast<Sint64>(read)) {
    bytes.resize(static_cast<std::size_t>(size));
    read += SDL_RWread(rw, bytes.data() + read, 1, bytes.size() - read);
    bytes.resize(read);
  }
  SDL_RWclose(rw);
  // Decode checks the header again, now on the full bytes.
  auto t = Decode(bytes, maxDimension);
  if (t) t->name = path;
  return t;
}

// Coordinates outside are clamped to the nearest edge: x = 12 in a texture 10 wide reads column 9.
// An empty texture gives a default colour.
Color32 Texture::GetPixel32(int x, int y) const {
  if (width_ == 0 || height_ == 0) return Color32{};
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[Index(x, y)];
}

Color Texture::GetPixel(int x, int y) const { return Color::FromColor32(GetPixel32(x, y)); }

// Unlike reading, writing outside the texture does nothing and leaves the version as it was.
void Texture::SetPixel32(int x, int y, Color32 color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[Index(x, y)] = color;
  ++version_;
}

void Texture::SetPixel(int x, int y, Color color) { SetPixel32(x, y, color.ToColor32()); }

// Rows come out in the order of GetPixel32's y, with Index mapping each to its place in storage;
// SetPixels32 takes the same order.
std::vector<Color32> Texture::GetPixels32() const {
  std::vector<Color32> out(pixels_.size());
  for (int y = 0; y < height_; ++y) {
    std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(Index(0, y)), width_,
                out.begin() + static_cast<std::ptrdiff_t>(y) * width_);
  }
  return out;
}

// A wrong pixel count changes nothing, so a partial update can't happen.
void Texture::SetPixels32(std::span<const Color32> pixels) {
  if (pixels.size() != pixels_.size()) {
    Log::Warning("Texture::SetPixels32: {} pixels given for a {}x{} texture", pixels.size(), width_, height_);
    return;
  }
  for (int y = 0; y < height_; ++y) {
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * width_, width_,
                pixels_.begin() + static_cast<std::ptrdiff_t>(Index(0, y)));
  }
  ++version_;
}

void Texture::Fill(Color color) {
  std::fill(pixels_.begin(), pixels_.end(), color.ToColor32());
  ++version_;
}

// The old contents are discarded, not scaled: every pixel becomes the default colour.
void Texture::Resize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32{});
  ++version_;
}

// The copy is a new object with its own id; size, pixels and name are carried over, the version
// isn't.
std::shared_ptr<Texture> Texture::Copy() const {
  auto t = std::make_shared<Texture>(0, 0);
  t->width_ = width_;
  t->height_ = height_;
  t->pixels_ = pixels_;
  t->name = name;
  return t;
}

bool Texture::EncodeToPNG(const std::string& path) const {
  if (width_ == 0 || height_ == 0) return false;
  SdlLibraries::EnsureImages();
  SDL_Surface* s = WrapPixels(*this);
  const bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) Log::Warning("PNG not written to {}: {}", path, IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

std::vector<std::uint8_t> Texture::EncodeToPNG() const {
  std::vector<std::uint8_t> out;
  if (width_ == 0 || height_ == 0) return out;
  SdlLibraries::EnsureImages();
  SDL_Surface* s = WrapPixels(*this);
  // A growing memory stream: SDL has none, so write into a generous buffer and trim.
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 5 + 1024);
  SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  // The 0 keeps the stream open after saving, because its position is then read as the length of
  // the PNG.
  if (s && rw && IMG_SavePNG_RW(s, rw, 0) == 0) {
    buffer.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    out = std::move(buffer);
  }
  if (rw) SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return out;
}

}  // namespace engine
