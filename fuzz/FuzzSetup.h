#pragma once
// What every fuzz target does once before its first input: the log kept quiet (readers report
// damaged data, and printing every report would slow the run down a hundredfold).
#include "engine/core/Log.h"

namespace lorvane::fuzz {

inline void QuietOnce() {
  static const bool quiet = [] {
    engine::Log::SetEcho(false);
    return true;
  }();
  (void)quiet;
}

}  // namespace lorvane::fuzz
