#include "game/ads/AdsTracker.h"

#include "engine/core/ProcessState.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

float AdsTracker::AdCount = 0;
float AdsTracker::TotalAdRevenue = 0;
float AdsTracker::FBNonFlushedCount = 0;
float AdsTracker::FBNonFlushedRevenue = 0;

void AdsTracker::LoadCounters() {
  AdCount = LS::Get(SKe::AdCount);
  TotalAdRevenue = LS::Get(SKe::TotalAdRevenue);
  FBNonFlushedCount = LS::Get(SKe::FBNonFlushedCount);
  FBNonFlushedRevenue = LS::Get(SKe::FBNonFlushedRevenue);
}

namespace {
const bool kResetHooked = engine::OnProcessReset([] {
  AdsTracker::AdCount = 0;
  AdsTracker::TotalAdRevenue = 0;
  AdsTracker::FBNonFlushedCount = 0;
  AdsTracker::FBNonFlushedRevenue = 0;
});
}  // namespace
