#pragma once
// Short vibrations (the lucky wheel's ticks). Without a vibrator nothing happens, and the service
// is asked for again on the next use. Never throws.
#include <cstdint>

#include "platform/android/AndroidBridge.h"

class VibrationService {
 public:
  // The vibrator service, kept once it was obtained; none when there is none.
  static platform::AndroidObject VibratorService();
  static void Vibrate(std::int64_t milliseconds);
};
