/*
 * Logs the tag with the frame's time, so two calls within one frame show the same number.
 */
#include "game/core/DebugExtensions.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

void DebugExtensions::TrackExecutionTime(std::string_view tagName) {
  engine::Log::Info("{} - {}", tagName, engine::Time::time());
}
