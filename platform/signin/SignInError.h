#pragma once
// The exception a sandbox sign-in SDK faults with (a failed or impossible sign-in); a cancelled
// sign-in ends its task cancelled instead.
#include <stdexcept>
#include <string>

namespace platform {

class SignInError : public std::runtime_error {
 public:
  SignInError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int Code() const { return code_; }

 private:
  int code_;
};

}  // namespace platform
