/*
 * Keeps a process-wide, mutex-guarded table of named probes and polls it until none reports work
 * or the time limit passes. Register hands out the id that Unregister needs, and WaitIdle repeats
 * a full pass over the probes on each round.
 */
#include "engine/core/BackgroundWork.h"

#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Registry {
  std::mutex mutex;
  std::map<BackgroundWork::Id, std::pair<std::string, BackgroundWork::Probe>> probes;
  BackgroundWork::Id next = 1;
};

Registry& R() {
  static Registry registry;
  return registry;
}

// The name of a busy source, empty when all are idle.
std::string Busy() {
  std::lock_guard lock(R().mutex);
  // Ids only grow, so probes run in order of registration, and the pass stops at the first busy
  // one. An empty probe counts as idle.
  for (const auto& [id, probe] : R().probes) {
    if (probe.second && probe.second()) return probe.first;
  }
  return {};
}

}  // namespace

BackgroundWork::Id BackgroundWork::Register(std::string name, Probe busy) {
  std::lock_guard lock(R().mutex);
  const Id id = R().next++;
  R().probes.emplace(id, std::pair(std::move(name), std::move(busy)));
  return id;
}

void BackgroundWork::Unregister(Id id) {
  // Probes run under this same lock, so once Unregister returns the probe is neither running nor
  // called again.
  std::lock_guard lock(R().mutex);
  R().probes.erase(id);
}

bool BackgroundWork::WaitIdle(double limitSeconds) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limitSeconds));
  for (int round = 0;; ++round) {
    const std::string busy = Busy();
    if (busy.empty()) return true;
    // Tested after the probes, so even a limit of 0 polls them once.
    if (Clock::now() >= deadline) {
      Log::Warning("Background work of {} still running after {} s; the frame goes on without it", busy, limitSeconds);
      return false;
    }
    // Spin briefly for the common short job, then give the workers the core.
    if (round < 64) std::this_thread::yield();
    else std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
}

}  // namespace engine
