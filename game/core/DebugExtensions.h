#pragma once
// Development helpers that write to the information log.
#include <string_view>

class DebugExtensions {
 public:
  // Writes "{tag} - {game time in seconds}" (the time taken at the start of the current frame).
  static void TrackExecutionTime(std::string_view tagName);
};
