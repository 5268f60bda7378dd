/*
 * Encodes rasters in memory with stb and then puts the bytes on disk in one go; reading goes the
 * other way, into float pixels. Both writers convert to 8-bit RGBA, collect the encoder's output
 * through the same callback and hand it to the same file writer, which throws on an empty result.
 * Reading reports failure by an empty optional instead.
 */
#include "tools/media/art/ImageFile.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The encoder may call this many times for one picture, so it appends and never replaces.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<unsigned char>*>(context);
  const auto* bytes = static_cast<const unsigned char*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

void WriteWhole(const fs::path& file, const std::vector<unsigned char>& bytes) {
  if (bytes.empty()) throw std::runtime_error("could not encode " + file.string());
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  const fs::path temp = file.string() + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("could not write " + temp.string());
  }
  // The inner scope has closed the stream by now. The temporary name lies in the target's own
  // folder, so the rename stays within one file system.
  fs::rename(temp, file);
}

}  // namespace

void ImageFile::WritePng(const Raster& raster, const fs::path& file) {
  const std::vector<std::uint8_t> rgba = raster.ToRgba8();
  std::vector<unsigned char> bytes;
  stbi_write_png_to_func(AppendBytes, &bytes, raster.width(), raster.height(), 4, rgba.data(), raster.width() * 4);
  WriteWhole(file, bytes);
}

void ImageFile::WriteJpeg(const Raster& raster, const fs::path& file, int quality) {
  const std::vector<std::uint8_t> rgba = raster.ToRgba8();
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(raster.width()) * raster.height() * 3);
  for (std::size_t i = 0, j = 0; i < rgba.size(); i += 4, j += 3) {
    rgb[j] = rgba[i];
    rgb[j + 1] = rgba[i + 1];
    rgb[j + 2] = rgba[i + 2];
  }
  std::vector<unsigned char> bytes;
  stbi_write_jpg_to_func(AppendBytes, &bytes, raster.width(), raster.height(), 3, rgb.data(), quality);
  WriteWhole(file, bytes);
}

std::optional<Raster> ImageFile::Read(const fs::path& file) {
  int w = 0, h = 0, n = 0;
  unsigned char* data = stbi_load(file.string().c_str(), &w, &h, &n, 4);
  if (!data) return std::nullopt;
  Raster out(w, h);
  std::vector<float>& px = out.pixels();
  // Colours are stored multiplied by alpha: a byte of 200 with alpha 128 becomes 0.784 * 0.502,
  // about 0.394.
  for (std::size_t i = 0; i < px.size(); i += 4) {
    const float a = data[i + 3] / 255.f;
    px[i] = data[i] / 255.f * a;
    px[i + 1] = data[i + 1] / 255.f * a;
    px[i + 2] = data[i + 2] / 255.f * a;
    px[i + 3] = a;
  }
  stbi_image_free(data);
  return out;
}
