/*
 * Reads and shrinks the pictures first, because the largest shrunken width and height set the cell
 * size for the whole grid, then pastes them row by row. An unreadable picture keeps its place as
 * an empty entry, so later ones do not move up.
 */
#include "tools/media/art/ContactSheet.h"

#include <algorithm>
#include <optional>

#include "tools/media/art/ImageFile.h"

Raster ContactSheet::Build(const std::vector<std::filesystem::path>& pictures, int columns, int downscale) {
  std::vector<std::optional<Raster>> cells;
  int cw = 1, ch = 1;
  for (const auto& p : pictures) {
    auto picture = ImageFile::Read(p);
    if (picture) {
      picture = picture->Downscaled(std::max(1, downscale));
      cw = std::max(cw, picture->width());
      ch = std::max(ch, picture->height());
    }
    cells.push_back(std::move(picture));
  }
  constexpr int kGap = 12;
  // Rounds up: 7 pictures in 3 columns give (7 + 2) / 3 = 3 rows. The column count must be at
  // least 1, as it is a divisor.
  const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
  Raster sheet(columns * (cw + kGap) + kGap, rows * (ch + kGap) + kGap, Rgba::Hex(0x1e1e24));
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (cells[i]) sheet.Draw(*cells[i], kGap + static_cast<int>(i % columns) * (cw + kGap), kGap + static_cast<int>(i / columns) * (ch + kGap));
  return sheet;
}
