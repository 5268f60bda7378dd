#pragma once
// One reset for the process-wide state of the game (singletons, static classes), so tests build many
// scenes in one process without one leaking into the next. Each owner of such state registers a hook
// once (typically from a function-local static); ResetProcessState runs them all.
//
// Concurrency: main thread only.
#include <functional>

namespace engine {

// Registers a hook; returns true so it can initialise a static flag:
//   static const bool registered = engine::OnProcessReset([] { instance.reset(); });
bool OnProcessReset(std::function<void()> hook);

// Runs every hook in registration order (a hook that throws is logged and the others still run), then
// drops the main-thread queue's pending work and the pending task timers.
void ResetProcessState();

}  // namespace engine
