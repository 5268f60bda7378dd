// lorvane-contact-sheet: puts pictures side by side in one PNG, to look at generated art at once.
//   lorvane-contact-sheet --out sheet.png [--columns 5] [--downscale 4] picture...
#include <cstdio>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "tools/media/art/ContactSheet.h"
#include "tools/media/art/ImageFile.h"

int main(int argc, char** argv) {
  CLI::App app{"Puts pictures side by side in one PNG"};
  std::string out;
  int columns = 5, downscale = 4;
  std::vector<std::string> pictures;
  app.add_option("--out", out, "the PNG to write")->required();
  app.add_option("--columns", columns, "pictures per row")->check(CLI::Range(1, 50));
  app.add_option("--downscale", downscale, "whole factor each picture is made smaller by")->check(CLI::Range(1, 16));
  app.add_option("pictures", pictures, "PNG or JPEG files")->required();
  CLI11_PARSE(app, argc, argv);
  std::vector<std::filesystem::path> files(pictures.begin(), pictures.end());
  ImageFile::WritePng(ContactSheet::Build(files, columns, downscale), out);
  std::printf("%s: %zu pictures\n", out.c_str(), files.size());
  return 0;
}
