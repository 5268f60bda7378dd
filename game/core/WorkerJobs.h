#pragma once
// Where the game's services hand their background jobs: the scene's Worker when there is one, else
// the worker threads' queue directly (starting the Worker's threads when none runs yet). Tests and tools may redirect the jobs (to run them at a time
// of their choosing); the redirection is cleared by the process reset. Main thread.
#include <functional>

class WorkerJobs {
 public:
  WorkerJobs() = delete;

  static void Add(std::function<void()> job);
  // Every later job goes to `sink` instead; an empty function restores the workers.
  static void Redirect(std::function<void(std::function<void()>)> sink);
};
