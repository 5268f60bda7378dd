#pragma once
// The exception a failed remote-database call faults with: a code the caller can branch on and the
// database's own message ("This client does not have permission to perform this operation." for a
// refusal by the rules).
#include <stdexcept>
#include <string>

namespace platform {

enum class DatabaseErrorCode { PermissionDenied, InvalidPath, InvalidValue, Disconnected, TimedOut, Injected, Unavailable };

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(DatabaseErrorCode code, const std::string& message) : std::runtime_error(message), code_(code) {}
  DatabaseErrorCode Code() const { return code_; }

  static DatabaseError PermissionDenied() {
    return {DatabaseErrorCode::PermissionDenied, "This client does not have permission to perform this operation."};
  }

 private:
  DatabaseErrorCode code_;
};

}  // namespace platform
