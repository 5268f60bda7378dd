/*
 * Carries a failed file-store call's cause as a code to branch on through Code(), beside the
 * message that what() returns.
 */
#pragma once
// The exception a failed file-store call faults with.
#include <stdexcept>
#include <string>

namespace platform {

enum class StorageErrorCode { ObjectNotFound, SizeExceeded, InvalidPath, Unauthorized, LocalWriteFailed, Disconnected, TimedOut, Injected, Unavailable };

class StorageError : public std::runtime_error {
 public:
  StorageError(StorageErrorCode code, const std::string& message) : std::runtime_error(message), code_(code) {}
  StorageErrorCode Code() const { return code_; }

 private:
  // Set once by the constructor; no setter changes it afterwards.
  StorageErrorCode code_;
};

}  // namespace platform
