#pragma once
// Hands the ad impressions counted since the last level event to a level event. Main thread only.
#include <nlohmann/json.hpp>

class AdsTracking {
 public:
  AdsTracking() = delete;

  // Writes "inter_count", "rewarded_count" and "banner_count" (taken from AdsTracker::Flush, which
  // resets them) into the event, replacing equal keys.
  static void AddAdData(nlohmann::ordered_json& event);
};
