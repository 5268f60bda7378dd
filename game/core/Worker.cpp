/*
 * Passes the scene's jobs and its thread start on to WorkerThreads.
 */
#include "game/core/Worker.h"

#include <utility>

void Worker::AddJob(std::function<void()> job) { WorkerThreads::Enqueue(std::move(job)); }

void Worker::Awake() { WorkerThreads::Start(threadCount); }
