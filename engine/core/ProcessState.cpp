#include "engine/core/ProcessState.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/TaskTimers.h"

#include <exception>
#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Hooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}
}  // namespace

bool OnProcessReset(std::function<void()> hook) {
  if (hook) Hooks().push_back(std::move(hook));
  return true;
}

void ResetProcessState() {
  // Index loop: a hook may register another hook.
  for (std::size_t i = 0; i < Hooks().size(); ++i) {
    try {
      auto hook = Hooks()[i];  // a copy: registering may move the list
      hook();
    } catch (const std::exception& e) {
      Log::Error("process reset hook failed: {}", e.what());
    } catch (...) {
      Log::Error("process reset hook failed with an unknown exception");
    }
  }
  MainThreadQueue::Clear();
  TaskTimers::Clear();
}

}  // namespace engine
