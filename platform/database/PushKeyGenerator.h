#pragma once
// Makes the keys of push(): 20 characters whose byte order is their order of creation. The first 8
// characters encode the milliseconds since 1970 in a 64-character alphabet sorted by byte value; the
// last 12 are random, and within one millisecond they are the previous key's plus one, so two keys
// made in the same millisecond still sort in creation order. Thread-safe.
#include <array>
#include <cstdint>
#include <mutex>
#include <string>

namespace platform {

class PushKeyGenerator {
 public:
  PushKeyGenerator();
  std::string Next(std::int64_t unixMilliseconds);

  static constexpr const char* kAlphabet = "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";

 private:
  std::mutex mutex_;
  std::int64_t lastMilliseconds_ = -1;
  std::array<int, 12> lastRandom_{};
};

}  // namespace platform
