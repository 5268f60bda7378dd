/*
 * Fetches the Android vibrator service on first use, keeps the handle for later calls and sends it
 * vibrate calls with a length in milliseconds.
 */
#include "game/core/VibrationService.h"

#include "engine/core/ProcessState.h"
#include "game/core/AndroidExtensions.h"
#include "game/core/AndroidNamespace.h"
#include "game/core/AndroidUtils.h"

namespace {
// The static flag registers the reset hook only once; the hook empties the handle, so the next use
// fetches the service again.
platform::AndroidObject& Held() {
  static platform::AndroidObject vibrator;
  static const bool hooked = engine::OnProcessReset([] { Held() = {}; });
  (void)hooked;
  return vibrator;
}
}  // namespace

platform::AndroidObject VibrationService::VibratorService() {
  platform::AndroidObject& held = Held();
  if (!held) held = AndroidUtils::GetSystemService("vibrator", AndroidNamespace::AndroidOsVibrator);
  return held;
}

void VibrationService::Vibrate(std::int64_t milliseconds) {
  try {
    platform::AndroidObject vibrator = VibratorService();
    if (vibrator) platform::AndroidBridge::Current().CallVoid(vibrator, "vibrate", {milliseconds});
  } catch (...) {
    // A failed vibration is not worth reporting.
  }
}
