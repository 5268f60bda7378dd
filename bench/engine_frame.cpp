// One engine frame of a busy scene: 2,000 objects with an updating behaviour each, 1,000 running
// routines (frame and timed waits) and 200 pending tasks polled by routines. Reports ns per frame;
// the aim is well under 0.5 ms.
#include "engine/core/Task.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessApp.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class Spinner : public engine::Behaviour {
 protected:
  void Update() override { transform().SetLocalRotation(transform().localRotation() + 1); }
};

engine::Routine EveryFrame() {
  for (;;) co_await engine::NextFrame();
}

engine::Routine Timed(float seconds) {
  for (;;) co_await engine::WaitForSeconds(seconds);
}

engine::Routine AwaitTask(engine::Task<int> task) { co_await engine::WaitForTask(task); }

void BM_EngineFrame(benchmark::State& state) {
  engine::testing::HeadlessApp app;
  std::vector<Spinner*> spinners;
  for (int r = 0; r < 20; ++r) {
    engine::GameObject* root = engine::GameObject::Create("root");
    spinners.push_back(root->AddComponent<Spinner>());
    for (int c = 0; c < 99; ++c) {
      spinners.push_back(engine::GameObject::Create("child", root)->AddComponent<Spinner>());
    }
  }
  for (int i = 0; i < 1000; ++i) {
    Spinner* host = spinners[static_cast<std::size_t>(i)];
    host->StartRoutine(i % 2 ? EveryFrame() : Timed(0.05f + 0.001f * static_cast<float>(i % 50)));
  }
  std::vector<engine::TaskCompletionSource<int>> pending(200);
  for (std::size_t i = 0; i < pending.size(); ++i) {
    spinners[1000 + i]->StartRoutine(AwaitTask(pending[i].GetTask()));
  }
  app.Step();  // Start of every behaviour
  for (auto _ : state) app.Step();
  state.counters["routines"] = static_cast<double>(app.scene().routines().runningCount());
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kNanosecond);
