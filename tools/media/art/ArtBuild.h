#pragma once
// Builds every generated picture: the location backgrounds and thumbnails of the remote file store
// (into the seed's files/), and the built-in pictures (backgrounds, gradients, main-menu picture,
// avatars, flags, badges, UI sprites) into the resources. Deterministic; runs on `threads` threads.
#include <filesystem>

struct ArtBuildOptions {
  std::filesystem::path resources;  // the resource folder
  std::filesystem::path seedFiles;  // the remote seed's files/ folder
  unsigned threads = 0;             // hardware threads when 0
  float scale = 1.f;                // 1 = 1080x1920 pictures; smaller for quick looks
};

class ArtBuild {
 public:
  static constexpr int kWidth = 1080, kHeight = 1920;
  static constexpr int kThumbFactor = 4;  // thumbnails are 270x480

  // Throws std::runtime_error when a picture cannot be written.
  static void Run(const ArtBuildOptions& options);
};
