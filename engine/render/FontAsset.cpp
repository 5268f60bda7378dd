/*
 * Opens a font from bytes held in memory, once for each pixel size and style, and keeps the
 * handles until the asset is destroyed. Loading a file ends in FromBytes, which tries the bytes
 * out through At. At is where fonts are opened, and a failure there marks the asset as broken for
 * good. Default builds a shared asset on demand and gives it separate bold and italic faces, to
 * which At forwards.
 */
#include "engine/render/FontAsset.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/render/SdlLibraries.h"

namespace engine {
namespace {

std::shared_ptr<FontAsset>& DefaultSlot() {
  static std::shared_ptr<FontAsset> slot;
  return slot;
}

// Tries the usual folders first and walks the whole font tree only if that fails; empty when
// nothing is found. The error_code overloads make a missing folder end the search instead of
// throwing.
std::string FindSystemFont(std::string_view fileName) {
  const char* roots[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype", "/usr/share/fonts",
                         "/usr/local/share/fonts"};
  for (const char* root : roots) {
    std::error_code ec;
    const std::filesystem::path direct = std::filesystem::path(root) / fileName;
    if (std::filesystem::exists(direct, ec)) return direct.string();
  }
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator("/usr/share/fonts", ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->path().filename() == fileName) return it->path().string();
  }
  return {};
}

}  // namespace

FontAsset::FontAsset(std::string name, std::vector<std::uint8_t> bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}

FontAsset::~FontAsset() {
  // The open fonts read from bytes_, so they are closed here, before the members are destroyed.
  for (auto& [key, font] : opened_) {
    if (font) TTF_CloseFont(font);
  }
}

// Until At has been tried, this says only that there are bytes.
bool FontAsset::valid() const { return !bytes_.empty() && !broken_; }

std::shared_ptr<FontAsset> FontAsset::FromBytes(std::string name, std::vector<std::uint8_t> bytes) {
  auto font = std::make_shared<FontAsset>(std::move(name), std::move(bytes));
  // Opening one size is the test that the bytes are a font; the handle stays cached.
  if (!font->At(16, kStyleNormal)) return nullptr;
  return font;
}

std::shared_ptr<FontAsset> FontAsset::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Warning("Font not found: {}", path);
    return nullptr;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromBytes(std::filesystem::path(path).stem().string(), std::move(bytes));
}

std::shared_ptr<FontAsset> FontAsset::Default() {
  auto& slot = DefaultSlot();
  if (!slot) {
    const std::string path = FindSystemFont("DejaVuSans.ttf");
    if (!path.empty()) slot = LoadFile(path);
    if (slot) {
      // The family's own bold and oblique faces look better than synthesised ones.
      auto face = [](const char* file) {
        const std::string p = FindSystemFont(file);
        // A missing face stays null, and At then falls back to a synthesised style.
        return p.empty() ? nullptr : LoadFile(p);
      };
      slot->boldFace = face("DejaVuSans-Bold.ttf");
      slot->italicFace = face("DejaVuSans-Oblique.ttf");
      slot->boldItalicFace = face("DejaVuSans-BoldOblique.ttf");
    }
    if (!slot) {
      Log::Error("The default font (DejaVu Sans) is missing; text is not drawn");
      // An empty placeholder keeps the result non-null, and filling the slot stops later calls
      // from repeating the search and the error.
      slot = std::make_shared<FontAsset>("missing", std::vector<std::uint8_t>{});
    }
  }
  return slot;
}

// Passing null empties the slot, so the next Default searches the system again.
void FontAsset::SetDefault(std::shared_ptr<FontAsset> font) { DefaultSlot() = std::move(font); }

TTF_Font* FontAsset::At(int pixelSize, int style) {
  const bool bold = style & kStyleBold, italic = style & kStyleItalic;
  // The bits the face already provides are removed, or it would be thickened or slanted a second
  // time. Bold, italic and underline (7) goes on as underline alone (4).
  if (bold && italic && boldItalicFace) return boldItalicFace->At(pixelSize, style & ~(kStyleBold | kStyleItalic));
  if (bold && !italic && boldFace) return boldFace->At(pixelSize, style & ~kStyleBold);
  if (italic && !bold && italicFace) return italicFace->At(pixelSize, style & ~kStyleItalic);
  if (bytes_.empty() || broken_) return nullptr;
  // Clamped before the key is made, so sizes 0 and 1 share one handle.
  pixelSize = std::clamp(pixelSize, 1, 1000);
  const auto key = std::make_pair(pixelSize, style);
  if (auto it = opened_.find(key); it != opened_.end()) return it->second;
  if (!SdlLibraries::EnsureFonts()) {
    broken_ = true;
    return nullptr;
  }
  // SDL reads this memory in place and the open font keeps using it, so bytes_ must not change
  // while a handle exists. The 1 passed below hands rw to SDL_ttf, which closes it.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
  TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
  if (!font) {
    Log::Warning("Font {} unusable: {}", name_, TTF_GetError());
    broken_ = true;
    return nullptr;
  }
  int ttfStyle = TTF_STYLE_NORMAL;
  if (style & kStyleBold) ttfStyle |= TTF_STYLE_BOLD;
  if (style & kStyleItalic) ttfStyle |= TTF_STYLE_ITALIC;
  if (style & kStyleUnderline) ttfStyle |= TTF_STYLE_UNDERLINE;
  // The style belongs to the handle, which is why it is part of the cache key.
  TTF_SetFontStyle(font, ttfStyle);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  opened_[key] = font;
  return font;
}

bool FontAsset::HasGlyph(char32_t codePoint) {
  // Which characters a font has does not depend on the size, so one fixed size will do. The
  // fallbacks are not asked.
  TTF_Font* font = At(32, kStyleNormal);
  return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint)) != 0;
}

}  // namespace engine
