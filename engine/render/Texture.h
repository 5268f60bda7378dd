#pragma once
// A picture held in memory as RGBA bytes: decoded from PNG/JPEG, made by code, or captured from the
// screen. Pixels can be read and written at any time (every texture is readable); a renderer uploads
// the pixels again when the texture's version changed since its last draw.
//
// Pixel coordinates follow the engine's convention: (0, 0) is the lower-left pixel.
// Main thread only, except that a texture nobody else holds may be filled on any thread.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

class Texture {
 public:
  // Largest width or height a decoded picture may declare.
  static constexpr int kDefaultMaxDimension = 4096;

  Texture(int width, int height);  // transparent black

  static std::shared_ptr<Texture> Create(int width, int height);
  // None (and a logged warning) when the bytes are no PNG/JPEG, declare a side above
  // `maxDimension`, or fail to decode.
  static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes,
                                         int maxDimension = kDefaultMaxDimension);
  static std::shared_ptr<Texture> LoadFile(const std::string& path, int maxDimension = kDefaultMaxDimension);
  // From rows stored top row first (the layout SDL surfaces use).
  static std::shared_ptr<Texture> FromTopDownRgba(int width, int height, std::vector<Color32> pixels);

  int width() const { return width_; }
  int height() const { return height_; }

  Color GetPixel(int x, int y) const;  // clamped to the edges
  Color32 GetPixel32(int x, int y) const;
  void SetPixel(int x, int y, Color color);  // ignored outside the texture
  void SetPixel32(int x, int y, Color32 color);
  // Bottom row first, as GetPixel counts.
  std::vector<Color32> GetPixels32() const;
  void SetPixels32(std::span<const Color32> pixels);  // ignored unless width*height pixels
  void Fill(Color color);
  // Kept for callers written for engines that upload on demand; every write already counts.
  void Apply() { ++version_; }
  void Resize(int width, int height);  // contents cleared

  std::shared_ptr<Texture> Copy() const;  // a readable copy with its own pixels

  bool EncodeToPNG(const std::string& path) const;
  std::vector<std::uint8_t> EncodeToPNG() const;

  // Top row first, width*height pixels; call MarkChanged after writing through MutableTopDown.
  const Color32* TopDown() const { return pixels_.data(); }
  Color32* MutableTopDown() { return pixels_.data(); }
  void MarkChanged() { ++version_; }

  std::uint64_t version() const { return version_; }
  std::uint64_t id() const { return id_; }

  std::string name;

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<Color32> pixels_;
  std::uint64_t version_ = 1;
  std::uint64_t id_;
};

}  // namespace engine
