#pragma once
// The server clock. In this form it never fetches the server's time, so `ServerTime` is the device's
// local time, as the clock reads before its first successful fetch. Main thread only.
#include "engine/core/DateTime.h"

class ServerTimeService {
 public:
  ServerTimeService() = delete;

  static engine::DateTime ServerTime();
};
