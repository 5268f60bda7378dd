#pragma once
// The background threads behind Worker and their shared first-in-first-out job queue.
//
// Concurrency: Enqueue may be called from any thread (the game calls it from the main thread). Each
// thread sleeps the idle poll interval, then takes at most one job from the head of the queue and
// runs it; so jobs start in queue order, each on exactly one thread, and may overlap. A job that
// throws is reported through DescriptiveError::Log (error log and crash reporter) and its thread
// carries on. The queue exists from the start, so a
// job queued before the threads first wake up still runs.
//
// Start/StopAndJoin are for the owner of the threads: Worker starts them when it is created; process
// exit and the process reset (tests) stop and join them, dropping jobs not yet taken. Never call
// StopAndJoin from a job.
#include <chrono>
#include <functional>

class WorkerThreads {
 public:
  using Job = std::function<void()>;

  // Starts `count` more threads on the shared queue.
  static void Start(int count);
  static void Enqueue(Job job);
  // Wakes every thread, waits for running jobs to end, joins the threads and drops queued jobs.
  static void StopAndJoin();

  // How long an idle thread sleeps before looking at the queue again (1 s unless set).
  static void SetIdlePollInterval(std::chrono::milliseconds interval);
  static std::chrono::milliseconds IdlePollInterval();

  static int RunningThreadCount();
  static int QueuedJobCount();
};
