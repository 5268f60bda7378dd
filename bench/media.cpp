// Costs of the generated media: one location background at full size (drawing, thumbnail, JPEG
// encoding), and one sound effect. The content build makes 324 backgrounds on all cores.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "tools/media/art/ArtBuild.h"
#include "tools/media/art/ImageFile.h"
#include "tools/media/art/Landscape.h"
#include "tools/media/sound/SoundBuild.h"

namespace {

// The seed goes up by one per iteration, so the time is spread over different recipes rather than
// one picture, and it includes turning the description into a recipe.
void BM_LandscapeRender(benchmark::State& state) {
  std::uint64_t seed = 1;
  for (auto _ : state) {
    const LandscapeRecipe recipe = Landscape::FromDescription("Sunset over the lake with mountains and trees", seed++);
    benchmark::DoNotOptimize(Landscape::Render(recipe, ArtBuild::kWidth, ArtBuild::kHeight));
  }
}
BENCHMARK(BM_LandscapeRender)->Unit(benchmark::kMillisecond);

// The picture is rendered once, outside the timed loop. An iteration therefore costs two JPEG
// encodings with their file writes plus the downscale, not the drawing. The same two files are
// rewritten each time, and the folder is removed after the last iteration.
void BM_BackgroundWithThumbnailAndJpeg(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "lorvane-bench-media";
  const Raster picture = Landscape::Render(Landscape::FromDescription("Calm day in Lake Carezza", 11), ArtBuild::kWidth,
                                           ArtBuild::kHeight);
  for (auto _ : state) {
    ImageFile::WriteJpeg(picture, dir / "picture.jpg");
    ImageFile::WriteJpeg(picture.Downscaled(ArtBuild::kThumbFactor), dir / "thumb.jpg");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BackgroundWithThumbnailAndJpeg)->Unit(benchmark::kMillisecond);

// `DoNotOptimize` keeps the otherwise unused result from being discarded.
void BM_SoundEffect(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SoundBuild::Effect("Win"));
}
BENCHMARK(BM_SoundEffect)->Unit(benchmark::kMillisecond);

}  // namespace
