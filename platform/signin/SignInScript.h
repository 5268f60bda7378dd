#pragma once
// What the next interactive or silent sign-in of a sandbox SDK does: succeed (the default when
// nothing is scripted), be cancelled by the user, fail with an error, or succeed with a token that
// has already expired. Tests push outcomes; each sign-in takes one. Thread-safe.
#include <deque>
#include <mutex>

namespace platform {

enum class SignInOutcome { Success, Cancel, Error, ExpiredToken };

class SignInScript {
 public:
  void Push(SignInOutcome outcome);
  void Clear();
  SignInOutcome Next();

 private:
  std::mutex mutex_;
  std::deque<SignInOutcome> outcomes_;
};

}  // namespace platform
