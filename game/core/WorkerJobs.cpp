#include "game/core/WorkerJobs.h"

#include <utility>

#include "engine/core/ProcessState.h"
#include "game/core/Worker.h"
#include "game/core/WorkerThreads.h"

namespace {

std::function<void(std::function<void()>)>& Sink() {
  static std::function<void(std::function<void()>)> sink;
  static const bool hooked = engine::OnProcessReset([] { sink = nullptr; });
  (void)hooked;
  return sink;
}

}  // namespace

void WorkerJobs::Add(std::function<void()> job) {
  if (auto& sink = Sink()) return sink(std::move(job));
  if (Worker* worker = Worker::Instance()) return worker->AddJob(std::move(job));
  WorkerThreads::Enqueue(std::move(job));
}

void WorkerJobs::Redirect(std::function<void(std::function<void()>)> sink) { Sink() = std::move(sink); }
