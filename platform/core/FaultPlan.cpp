/*
 * Setters change one shared set of faults under the mutex, and TakeForCall gives each service call
 * its own copy, so a call works with one consistent set even when a test changes the plan
 * meanwhile.
 */
#include "platform/core/FaultPlan.h"

namespace platform {

void FaultPlan::SetOffline(bool offline) {
  std::lock_guard lock(mutex_);
  faults_.offline = offline;
}

void FaultPlan::SetExtraDelay(double seconds) {
  std::lock_guard lock(mutex_);
  faults_.extraDelaySeconds = seconds > 0 ? seconds : 0;
}

void FaultPlan::SetError(std::optional<std::string> message) {
  std::lock_guard lock(mutex_);
  faults_.error = std::move(message);
}

void FaultPlan::FailNext(int count, std::string message) {
  std::lock_guard lock(mutex_);
  failNextCount_ = count > 0 ? count : 0;
  failNextMessage_ = std::move(message);
}

void FaultPlan::Reset() {
  std::lock_guard lock(mutex_);
  faults_ = {};
  failNextCount_ = 0;
  failNextMessage_.clear();
}

FaultPlan::Faults FaultPlan::TakeForCall() {
  std::lock_guard lock(mutex_);
  Faults out = faults_;
  // A standing error wins and leaves the countdown untouched: after FailNext(2, ...) two calls
  // made without a standing error still fault.
  if (!out.error && failNextCount_ > 0) {
    --failNextCount_;
    out.error = failNextMessage_;
  }
  return out;
}

}  // namespace platform
