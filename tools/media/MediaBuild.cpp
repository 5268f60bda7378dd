/*
 * Runs the picture, sound and seed steps one after another and times them. A std::exception from
 * one step skips the later ones and becomes a message on stderr and a false result. An empty seed
 * option selects the platform's default folder.
 */
#include "tools/media/MediaBuild.h"

#include <chrono>
#include <cstdio>
#include <exception>

#include "platform/core/PlatformSettings.h"
#include "tools/media/art/ArtBuild.h"
#include "tools/media/seed/SeedBuild.h"
#include "tools/media/sound/SoundBuild.h"

namespace fs = std::filesystem;

fs::path MediaBuild::DefaultSeedFolder(const fs::path& resources) {
  // The path is made absolute, then tidied as text: with /work as the current folder, out/../res
  // becomes /work/res.
  return platform::PlatformSettings::DefaultSeedDir(fs::absolute(resources).lexically_normal());
}

bool MediaBuild::Run(const MediaBuildOptions& options) {
  const fs::path seed = options.seed.empty() ? DefaultSeedFolder(options.resources) : options.seed;
  try {
    const auto start = std::chrono::steady_clock::now();
    ArtBuild::Run({options.resources, seed / "files", options.threads});
    SoundBuild::Run(options.resources, options.threads);
    SeedBuild::Run(options.resources, seed);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("media: done in %.1f s\n", seconds);
    return true;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lorvane-content: media build failed: %s\n", e.what());
    return false;
  }
}
