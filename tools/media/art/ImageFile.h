#pragma once
// Writes rasters as PNG (with alpha) or JPEG (opaque) files through stb_image_write, and reads
// PNG/JPEG files back into rasters (contact sheets, checks). Folders are made as needed; a write
// goes to a temporary name first, so a reader never sees half a picture.
#include <filesystem>
#include <optional>

#include "tools/media/art/Raster.h"

class ImageFile {
 public:
  static constexpr int kJpegQuality = 88;

  // Throw std::runtime_error when the file cannot be written.
  static void WritePng(const Raster& raster, const std::filesystem::path& file);
  static void WriteJpeg(const Raster& raster, const std::filesystem::path& file, int quality = kJpegQuality);

  // None when the file is missing or is not a picture stb can decode.
  static std::optional<Raster> Read(const std::filesystem::path& file);
};
