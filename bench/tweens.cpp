// Cost of stepping many running tweens and sequences in one frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/Tweens.h"

namespace {

void BM_StepFloatTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(count, 0.0f);
    // The tweens hold raw pointers into `values`, so the vector gets its full size first and must
    // not grow afterwards.
    for (int i = 0; i < count; ++i) {
        float* v = &values[i];
        // Endless loops keep all `count` tweens running however many iterations are measured.
        engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1e9f)->SetLoops(-1);
    }
    for (auto _ : state) {
        engine::TweenEngine::Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    // Must come before `values` goes out of scope, and it stops these tweens from being stepped in
    // the next run too.
    engine::TweenEngine::KillAll();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_StepFloatTweens)->Arg(100)->Arg(10000);

void BM_StepSequences(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(count, 0.0f);
    for (int i = 0; i < count; ++i) {
        float* v = &values[i];
        auto s = engine::Tweens::NewSequence();
        // One loop lasts 0.5 + 0.5 = 1 s, about 60 steps, so the switch between tweens, the
        // callback and the restart are part of the measured cost.
        s->Append(engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f))
            .Append(engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 0.0f, 0.5f))
            .AppendCallback([] {})
            .SetLoops(-1);
    }
    for (auto _ : state) {
        engine::TweenEngine::Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    engine::TweenEngine::KillAll();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_StepSequences)->Arg(100)->Arg(10000);

}  // namespace
