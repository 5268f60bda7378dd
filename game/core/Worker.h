#pragma once
// The scene's background job queue: three worker threads take queued jobs one at a time, so
// downloads and file work run away from the frame loop. Jobs run on a worker thread and must not
// touch scene objects, resources or the preference store; they hand such work to the main thread
// through engine::MainThreadQueue. See WorkerThreads for the threading contract.
#include <functional>

#include "game/core/BrindleSingleton.h"
#include "game/core/WorkerThreads.h"

class Worker : public BrindleSingleton<Worker> {
 public:
  static constexpr int threadCount = 3;

  // Appends the job at the tail of the shared queue and returns at once. Main thread.
  void AddJob(std::function<void()> job);

 protected:
  // Starts the threads. This takes the place of the singleton's creation hook: Worker does not
  // register itself, and Instance finds it by the scene search on first use.
  void Awake() override;
};
