#pragma once
// The game's analytics events, sent to the attribution service of the process's platform services.
// Fire and forget: with no services set up nothing is sent, and a failing sink is logged, never
// thrown to the caller.
#include <string>

#include "game/localisation/Language.h"

class Tracking {
 public:
  Tracking() = delete;

  // "ABTestTrack" with "type" (the test's name) and "result" (the drawn value).
  static void TrackABTest(const std::string& type, int result);
  // "levelsetDownload" with "timestamp" (whole seconds since 1970 UTC), "language" (the enumerator
  // name) and "levelsetName" (as given, also when empty).
  static void TrackLevelsetDownload(::Language language, const std::string& levelsetName);
};
