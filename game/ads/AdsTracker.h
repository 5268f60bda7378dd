#pragma once
// Counts every ad impression and passes its revenue on: to the attribution SDK, the analytics service
// and the social network SDK, which also gets the revenue of several impressions as one purchase event
// once enough impressions (weighted: banner 0.2, others 1) have gathered. The totals are kept across
// runs; the per-format counters since the last level event live in memory only. The arithmetic is in
// 32-bit floats on purpose: the flush threshold is met the way the stored totals sum.
//
// Main thread only (the ad network's callbacks arrive there); cleared by the process reset.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {
struct AdImpression;
}

class AdsTracker {
 public:
  AdsTracker() = delete;

  static std::int32_t BannerCount;
  static std::int32_t InterstitialCount;
  static std::int32_t RewardedCount;
  static float AdCount;
  static float TotalAdRevenue;
  static float FacebookNotFlushedCount;
  static float FacebookNotFlushedRevenue;  // 100 x the revenue of the impressions not flushed yet

  // Reads the four stored totals (the start-up does this before the first impression).
  static void LoadCounters();

  // Counts one impression: the totals move and are stored before any event is sent.
  static void AdShown(float weight, const platform::AdImpression& adData, const std::string& format);
  // The four revenue events of one impression; each is guarded on its own, so one failing sink never
  // stops the next.
  static void SendEventData(float revenue, const std::string& networkName, const std::string& format);
  // Both social totals back to 0, in memory and stored.
  static void FlushFacebook();
  // The per-format counters as "inter_count", "rewarded_count", "banner_count", then all three to 0.
  static std::vector<std::pair<std::string, std::int32_t>> Flush();

  // The ad platform's name in the revenue events.
  static constexpr const char* kAdPlatform = "SandboxMediation";
};
