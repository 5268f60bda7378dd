#pragma once
// The ad counters kept across runs: impressions and revenue counted, and the social network's totals
// not yet flushed. The start-up loads them from local storage (InitializeAds). Main thread only;
// cleared by the process reset.
class AdsTracker {
 public:
  AdsTracker() = delete;

  static float AdCount;
  static float TotalAdRevenue;
  static float FBNonFlushedCount;
  static float FBNonFlushedRevenue;

  // Reads the four counters from their storage keys.
  static void LoadCounters();
};
