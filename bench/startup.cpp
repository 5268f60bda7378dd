// A later start of the game: from an empty scene to AS.HasGameLoaded, with the embedded services
// (no simulated network delay) on a server folder and a device that have run the game before. The
// clock is stepped by hand one frame at a time, so the loader's own fixed waits cost nothing and
// what is measured is the work of building the scene and running every start-up task.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Resources.h"
#include "engine/testing/HeadlessApp.h"
#include "bench/BuiltResources.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/core/AS.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"
#include "platform/Services.h"
#include "platform/testing/TempFolder.h"

namespace {

void BM_LaterStartToGameLoaded(benchmark::State& state) {
  if (!UseBuiltResources("LanguageData/EN/strings")) return state.SkipWithError(kNoBuiltResources);
  platform::testing::TempFolder folder;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto app = std::make_unique<engine::testing::HeadlessApp>();
    platform::ServicesOptions options;
    options.dataDir = folder / "device";
    options.serverDir = folder / "server";
    options.defaultSeedDir = folder / "no-seed";
    options.settings = nlohmann::json{{"databaseDelaySeconds", 0}, {"sdkDelaySeconds", 0}, {"passwordHashIterations", 1000}};
    auto services = std::make_shared<platform::Services>(std::move(options));
    platform::Services::SetCurrent(services);
    // The device has run the game before.
    LS::Milestone(Milestone::FirstLanguageSelected);
    LS::Milestone(Milestone::TermsAndConditionsAccepted);
    LS::Milestone(Milestone::GameInstalled);
    LS::Set(SKe::Language, Language::EN);
    state.ResumeTiming();

    GameSceneBuilder::Build();
    for (frames = 0; !AS::HasGameLoaded && frames < 2000; ++frames) {
      app->Step();
      if (!AS::HasGameLoaded) engine::MainThreadQueue::WaitForWork(0.002);
    }

    state.PauseTiming();
    if (!AS::HasGameLoaded) state.SkipWithError("the game did not load");
    app.reset();
    platform::Services::SetCurrent(nullptr);
    services.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_LaterStartToGameLoaded)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
