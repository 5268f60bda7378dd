// Frames of the gameplay screen during a drag: the screens built as the game builds them, opened on
// a single-play level, the wheel on 7 letters; each frame moves the finger to the next letter
// (pressing at the first, releasing after the last, which submits the word). Layout runs, nothing
// is drawn. Reads the built content at $LORVANE_RESOURCES, else build/resources.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "bench/BuiltResources.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Camera.h"
#include "game/content/WorldTourData.h"
#include "game/scene/GameplaySceneBuilder.h"
#include "game/core/AS.h"
#include "game/storage/LSh.h"

namespace {

bool UseBuiltContent() { return UseBuiltResources("LevelData/EN/1"); }

void BM_DragAcrossSevenLetters(benchmark::State& state) {
  if (!UseBuiltContent()) {
    state.SkipWithError("no built content");
    return;
  }
  engine::testing::HeadlessApp app;
  AS::Language = LSh::Language();
  WorldTourData::Configure();
  const GameplaySceneBuilder::Built built = GameplaySceneBuilder::Build();
  SinglePlayerBroker* broker = built.broker;
  GameplayView* view = built.gameplayView;
  built.navigation->ToScreen<GameplayView>();
  app.AdvanceTime(1);
  broker->LevelInformation->Puzzle->Letters = U"PLANETS";
  view->wheelView->Create();
  app.AdvanceTime(1);

  std::vector<engine::Vector2> path;
  for (const auto& letter : view->wheelView->letterViews)
    path.push_back(engine::Camera::main().WorldToScreenPoint(letter->transform().position()));
  std::size_t step = 0;
  for (auto _ : state) {
    const std::size_t at = step % (path.size() + 1);
    if (at == 0) engine::Input::InjectPointerDown(0, path[0]);
    else if (at < path.size()) engine::Input::InjectPointerMove(0, path[at]);
    else engine::Input::InjectPointerUp(0, path.back());
    app.Step();
    ++step;
  }
  state.counters["words"] = static_cast<double>(broker->SubmittedWords().size());
}
BENCHMARK(BM_DragAcrossSevenLetters)->Unit(benchmark::kMillisecond);

}  // namespace
