#pragma once
// The media part of the content build: pictures and sounds into the resource folder, and the remote
// seed (database.json and files/). Runs after the word lists, levels and texts, whose output the
// seed reuses.
#include <filesystem>

struct MediaBuildOptions {
  std::filesystem::path resources;  // the resource folder (the word and level builders' output)
  std::filesystem::path seed;       // the remote seed folder
  unsigned threads = 0;             // hardware threads when 0
};

class MediaBuild {
 public:
  // The seed folder the build writes when none is named: where the platform looks for it by
  // default, "RemoteSeed" inside the resource folder.
  static std::filesystem::path DefaultSeedFolder(const std::filesystem::path& resources);

  // False (with the reason on stderr) when something could not be built.
  static bool Run(const MediaBuildOptions& options);
};
