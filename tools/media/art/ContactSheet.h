#pragma once
// A contact sheet: pictures side by side in a grid, each scaled down by a whole factor, on a dark
// backdrop, to look at many generated backgrounds at once.
#include <filesystem>
#include <vector>

#include "tools/media/art/Raster.h"

class ContactSheet {
 public:
  // Pictures that cannot be read leave their cell empty.
  static Raster Build(const std::vector<std::filesystem::path>& pictures, int columns, int downscale);
};
