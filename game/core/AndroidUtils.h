#pragma once
// The toolbox of the Android bridges: the current activity, system services, device properties,
// bitmap decoding, calls on Android's UI thread and Android toasts. Off Android every call answers
// none, false, 0 or the empty text (the bridge records it). Main thread only, except the actions
// given to RunOnUiThread, which run on Android's UI thread.
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "game/core/AndroidExtensions.h"
#include "platform/android/AndroidBridge.h"

class AndroidUtils {
 public:
  static bool IsNotAndroid();
  // The current activity, read once from the engine's player class and then kept.
  static platform::AndroidObject Activity();
  // None (with a warning in development builds) when the service cannot be had.
  static platform::AndroidObject GetSystemService(const std::string& name, const std::string& serviceClass);

  // A static field of an Android class; T's default off Android or on failure.
  template <class T>
  static T GetDeviceStrProperty(const std::string& className, const std::string& propertyName) {
    if (IsNotAndroid()) return T{};
    platform::AndroidBridge& bridge = platform::AndroidBridge::Current();
    platform::AndroidObject cls;
    try {
      cls = bridge.FindClass(className);
      T value = ReadStatic<T>(cls, propertyName);
      bridge.Release(cls);
      return value;
    } catch (const std::exception& e) {
      bridge.Release(cls);
      engine::Log::Warning("Failed to get property: {} of class {}, reason: {}", propertyName, className, e.what());
      return T{};
    }
  }

  static platform::AndroidObject DecodeBitmap(const std::string& path);
  static void RunOnUiThread(std::function<void()> action);
  static void ShowToast(const std::string& text);

  // Forgets the activity (process reset).
  static void Reset();

 private:
  template <class T>
  static T ReadStatic(const platform::AndroidObject& cls, const std::string& field) {
    if constexpr (std::is_same_v<T, bool>) return AndroidExtensions::GetStaticBool(cls, field);
    else if constexpr (std::is_integral_v<T>) return static_cast<T>(AndroidExtensions::GetStaticInt(cls, field));
    else return T(AndroidExtensions::GetStaticStr(cls, field));
  }
};
