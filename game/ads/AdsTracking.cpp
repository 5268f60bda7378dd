/*
 * Moves the per-format impression counts into an event and leaves the counters at 0.
 */
#include "game/ads/AdsTracking.h"

#include "game/ads/AdsTracker.h"

void AdsTracking::AddAdData(nlohmann::ordered_json& event) {
  for (const auto& [key, count] : AdsTracker::Flush()) event[key] = count;
}
