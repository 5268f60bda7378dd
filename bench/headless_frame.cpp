// The gameplay screen at 1080x1920 as a headless run sees it: the rasteriser drawing one frame, and
// the first frame of a fresh surface (today's SoftwareRasterizer against ReferenceRasterizer, the
// plain triangle filler it replaced),
// and one whole frame of a headless run that draws every frame (as headless runs did) against one
// that draws only when a picture is asked for. The screens are built as the game builds them and
// opened on a single-play level. Reads the built content at $LORVANE_RESOURCES, else build/resources.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Resources.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/UiRenderer.h"
#include "game/content/WorldTourData.h"
#include "game/scene/GameplaySceneBuilder.h"
#include "game/core/AS.h"
#include "game/storage/LSh.h"

namespace {

using Rasterizer = engine::SoftwareRenderer::Rasterizer;

bool UseBuiltContent() {
  if (const char* env = std::getenv("LORVANE_RESOURCES"); env && *env) {
    engine::Resources::SetRoot(env);
  } else {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) engine::Resources::SetRoot(exe.parent_path().parent_path() / "resources");
  }
  return engine::Resources::Exists("LevelData/EN/1");
}

// The gameplay screen open on its level, the board and the wheel settled.
struct GameplayScreen {
  engine::testing::HeadlessApp app;
  GameplayScreen() {
    AS::Language = LSh::Language();
    WorldTourData::Configure();
    const GameplaySceneBuilder::Built built = GameplaySceneBuilder::Build();
    built.navigation->ToScreen<GameplayView>();
    app.AdvanceTime(2);
  }
  ~GameplayScreen() { engine::RenderContext::SetRenderer(nullptr); }
};

// One frame of the gameplay screen drawn in software; `fresh`: each frame on a new surface (a
// headless run's first screenshot: the buffer is new and no scaled picture has been filtered for its
// place yet), else frame after frame on one surface.
void BM_GameplayRaster(benchmark::State& state, Rasterizer rasterizer, bool fresh) {
  if (!UseBuiltContent()) {
    state.SkipWithError("no built content");
    return;
  }
  GameplayScreen screen;
  engine::RenderContext::SetRenderer(std::make_unique<engine::SoftwareRenderer>(1080, 1920, rasterizer));
  engine::UiRenderer::RenderAll();  // labels are rasterised once, on their first frame
  for (auto _ : state) {
    if (fresh) engine::RenderContext::SetRenderer(std::make_unique<engine::SoftwareRenderer>(1080, 1920, rasterizer));
    engine::UiRenderer::RenderAll();
  }
}
BENCHMARK_CAPTURE(BM_GameplayRaster, reference, Rasterizer::Reference, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GameplayRaster, fast, Rasterizer::Fast, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GameplayRaster, first_frame_reference, Rasterizer::Reference, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GameplayRaster, first_frame_fast, Rasterizer::Fast, true)->Unit(benchmark::kMillisecond);

// One frame of the game loop; `drawn`: a software surface is drawn every frame.
void BM_HeadlessFrame(benchmark::State& state, bool drawn) {
  if (!UseBuiltContent()) {
    state.SkipWithError("no built content");
    return;
  }
  GameplayScreen screen;
  if (drawn) engine::RenderContext::SetRenderer(std::make_unique<engine::SoftwareRenderer>(1080, 1920, Rasterizer::Reference));
  screen.app.Step();
  for (auto _ : state) screen.app.Step();
}
BENCHMARK_CAPTURE(BM_HeadlessFrame, drawn_every_frame, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HeadlessFrame, drawn_on_demand, false)->Unit(benchmark::kMillisecond);

}  // namespace
