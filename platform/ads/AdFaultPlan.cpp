#include "platform/ads/AdFaultPlan.h"

#include <algorithm>

namespace platform {

void AdFaultPlan::SetNoFill(AdFormat format, bool noFill) { Of(format).noFill = noFill; }
void AdFaultPlan::FailNextLoads(AdFormat format, int count) { Of(format).failLoads = std::max(0, count); }
void AdFaultPlan::FailNextShows(AdFormat format, int count) { Of(format).failShows = std::max(0, count); }
void AdFaultPlan::DropNextImpressionData(AdFormat format, int count) {
  Of(format).dropImpressionData = std::max(0, count);
}
void AdFaultPlan::Reset() { faults_ = {}; }

bool AdFaultPlan::Take(int& count) {
  if (count <= 0) return false;
  --count;
  return true;
}

bool AdFaultPlan::TakeLoadFailure(AdFormat format) {
  Faults& f = Of(format);
  return Take(f.failLoads) || f.noFill;
}
bool AdFaultPlan::TakeShowFailure(AdFormat format) { return Take(Of(format).failShows); }
bool AdFaultPlan::TakeImpressionWithoutData(AdFormat format) { return Take(Of(format).dropImpressionData); }

}  // namespace platform
