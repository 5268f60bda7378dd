#pragma once
// A font asset: the bytes of a TrueType font, opened by SDL_ttf at each pixel size and style the
// text needs. Characters the font lacks are taken from its fall-back fonts in order.
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Bits of a font style (combinable).
enum FontStyleBits : int { kStyleNormal = 0, kStyleBold = 1, kStyleItalic = 2, kStyleUnderline = 4 };

class FontAsset {
 public:
  FontAsset(std::string name, std::vector<std::uint8_t> bytes);
  ~FontAsset();
  FontAsset(const FontAsset&) = delete;
  FontAsset& operator=(const FontAsset&) = delete;

  // None (logged) when the file is missing or is no font.
  static std::shared_ptr<FontAsset> LoadFile(const std::string& path);
  static std::shared_ptr<FontAsset> FromBytes(std::string name, std::vector<std::uint8_t> bytes);
  // A font from the app's resources ("Fonts/Title"), none when missing.
  static std::shared_ptr<FontAsset> Load(std::string_view resourcePath);
  // DejaVu Sans (Latin, Greek, Cyrillic), found under the system's font folders; the same asset
  // every call. Replace it with SetDefault (the game sets its own fonts per language).
  static std::shared_ptr<FontAsset> Default();
  static void SetDefault(std::shared_ptr<FontAsset> font);

  const std::string& name() const { return name_; }
  bool valid() const;

  // The SDL font at `pixelSize` with `style` bits (bold / italic / underline); null if unusable.
  TTF_Font* At(int pixelSize, int style);
  bool HasGlyph(char32_t codePoint);

  std::vector<std::shared_ptr<FontAsset>> fallbacks;
  // Faces drawn for bold / italic text instead of slanting or thickening this one (optional).
  std::shared_ptr<FontAsset> boldFace, italicFace, boldItalicFace;

 private:
  std::string name_;
  std::vector<std::uint8_t> bytes_;
  std::map<std::pair<int, int>, TTF_Font*> opened_;
  bool broken_ = false;
};

}  // namespace engine
