/*
 * Gives the Android helpers a shared activity handle and builds system service lookup, bitmap
 * decoding and toasts on it. Activity fills the handle on first need, and Reset or a process reset
 * empties it so that the next use reads it again.
 */
#include "game/core/AndroidUtils.h"

#include <exception>

#include "engine/core/Application.h"
#include "engine/core/ProcessState.h"
#include "game/core/AndroidNamespace.h"

namespace {
platform::AndroidObject& HeldActivity() {
  static platform::AndroidObject activity;
  // The initialiser of a function-local static runs once, so the reset hook is registered a single
  // time, by the first call.
  static const bool hooked = engine::OnProcessReset([] { HeldActivity() = {}; });
  (void)hooked;
  return activity;
}
}  // namespace

bool AndroidUtils::IsNotAndroid() { return !platform::AndroidBridge::Current().IsAndroid(); }

void AndroidUtils::Reset() { HeldActivity() = {}; }

platform::AndroidObject AndroidUtils::Activity() {
  platform::AndroidObject& held = HeldActivity();
  // An empty answer is not remembered: while the lookup yields none, each call tries again.
  if (!held) {
    platform::AndroidBridge& bridge = platform::AndroidBridge::Current();
    platform::AndroidObject player = bridge.FindClass(AndroidNamespace::EnginePlayerClass);
    held = bridge.GetStaticObject(player, "currentActivity");
  }
  return held;
}

platform::AndroidObject AndroidUtils::GetSystemService(const std::string& name, const std::string& serviceClass) {
  try {
    platform::AndroidObject service = AndroidExtensions::CallAJO(Activity(), "getSystemService", {name});
    // A missing service ends here, before Cast would look up the class and call it with nothing to
    // cast.
    if (!service) return {};
    return AndroidExtensions::Cast(service, serviceClass);
  } catch (const std::exception& e) {
    if (engine::Application::isDevelopmentBuild()) {
      engine::Log::Warning("Failed to get " + name + " service. Error: " + e.what());
    }
    return {};
  }
}

platform::AndroidObject AndroidUtils::DecodeBitmap(const std::string& path) {
  return AndroidExtensions::AJCCallStaticOnceAJO(AndroidNamespace::AndroidGraphicsBitmapFactory, "decodeFile", {path});
}

void AndroidUtils::RunOnUiThread(std::function<void()> action) {
  platform::AndroidBridge::Current().RunOnUiThread(Activity(), std::move(action));
}

void AndroidUtils::ShowToast(const std::string& text) {
  try {
    // The text is captured by value because the action may run after ShowToast has returned and
    // its reference parameter is gone.
    RunOnUiThread([text] {
      platform::AndroidBridge& bridge = platform::AndroidBridge::Current();
      platform::AndroidObject toastClass = bridge.FindClass(AndroidNamespace::AndroidWidgetToast);
      try {
        // Duration 1 is Android's long toast.
        platform::AndroidObject toast =
            bridge.CallStaticObject(toastClass, "makeText", {Activity(), text, std::int64_t{1}});
        bridge.CallVoid(toast, "show");
      } catch (...) {
        // The class handle is released on both paths, here before rethrowing and below after show.
        bridge.Release(toastClass);
        throw;
      }
      bridge.Release(toastClass);
    });
  } catch (...) {
    // Not being able to reach the UI thread only loses the toast.
  }
}
