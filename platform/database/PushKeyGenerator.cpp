#include "platform/database/PushKeyGenerator.h"

#include "platform/core/Crypto.h"

namespace platform {

PushKeyGenerator::PushKeyGenerator() = default;

std::string PushKeyGenerator::Next(std::int64_t unixMilliseconds) {
  std::lock_guard lock(mutex_);
  // A clock that steps back must not break the order: keep counting from the last time.
  if (unixMilliseconds < lastMilliseconds_) unixMilliseconds = lastMilliseconds_;
  if (unixMilliseconds == lastMilliseconds_) {
    int i = 11;
    while (i >= 0 && lastRandom_[i] == 63) lastRandom_[i--] = 0;
    if (i >= 0) {
      ++lastRandom_[i];
    } else {
      ++unixMilliseconds;  // 64^12 keys in one millisecond: borrow the next one
    }
  } else {
    auto bytes = crypto::RandomBytes(12);
    for (int i = 0; i < 12; ++i) lastRandom_[i] = bytes[i] & 63;
  }
  lastMilliseconds_ = unixMilliseconds;

  std::string key(20, '-');
  std::int64_t t = unixMilliseconds;
  for (int i = 7; i >= 0; --i) {
    key[i] = kAlphabet[t & 63];
    t >>= 6;
  }
  for (int i = 0; i < 12; ++i) key[8 + i] = kAlphabet[lastRandom_[i]];
  return key;
}

}  // namespace platform
