/*
 * Gives tasks without frame-bound work an empty coroutine that the loader can still await.
 */
#include "game/setup/GameTask.h"

engine::Routine GameTask::RunRoutine() { co_return; }
