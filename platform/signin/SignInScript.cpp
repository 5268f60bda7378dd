#include "platform/signin/SignInScript.h"

namespace platform {

void SignInScript::Push(SignInOutcome outcome) {
  std::lock_guard lock(mutex_);
  outcomes_.push_back(outcome);
}

void SignInScript::Clear() {
  std::lock_guard lock(mutex_);
  outcomes_.clear();
}

SignInOutcome SignInScript::Next() {
  std::lock_guard lock(mutex_);
  if (outcomes_.empty()) return SignInOutcome::Success;
  SignInOutcome next = outcomes_.front();
  outcomes_.pop_front();
  return next;
}

}  // namespace platform
