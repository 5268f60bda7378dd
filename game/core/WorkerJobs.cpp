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
  // No Worker in the scene has started the threads: a queue without threads would hold the job for
  // ever, so the threads a Worker would start are started here.
  if (WorkerThreads::RunningThreadCount() == 0) WorkerThreads::Start(Worker::threadCount);
  WorkerThreads::Enqueue(std::move(job));
}

void WorkerJobs::Redirect(std::function<void(std::function<void()>)> sink) { Sink() = std::move(sink); }
