#pragma once
// Typed call helpers on Android object proxies and class handles. The plain forms pass failures
// on; the Safe forms log them (information) and answer none, the empty text, false or 0.
#include <string>
#include <vector>

#include "platform/android/AndroidBridge.h"

class AndroidExtensions {
 public:
  using Obj = platform::AndroidObject;
  using Args = std::vector<platform::AndroidArg>;

  static Obj CallAJO(const Obj& ajo, const std::string& methodName, Args args = {});
  static std::string CallStr(const Obj& ajo, const std::string& methodName, Args args = {});
  static bool CallBool(const Obj& ajo, const std::string& methodName, Args args = {});
  static float CallFloat(const Obj& ajo, const std::string& methodName, Args args = {});
  static int CallInt(const Obj& ajo, const std::string& methodName, Args args = {});
  static long long CallLong(const Obj& ajo, const std::string& methodName, Args args = {});

  static Obj CallAJOSafe(const Obj& ajo, const std::string& methodName, Args args = {});
  static std::string CallStrSafe(const Obj& ajo, const std::string& methodName, Args args = {});
  static bool CallBoolSafe(const Obj& ajo, const std::string& methodName, Args args = {});
  static int CallIntSafe(const Obj& ajo, const std::string& methodName, Args args = {});

  // Static methods of a class handle.
  static std::string CallStaticStr(const Obj& ajc, const std::string& methodName, Args args = {});
  static int CallStaticInt(const Obj& ajc, const std::string& methodName, Args args = {});
  static long long CallStaticLong(const Obj& ajc, const std::string& methodName, Args args = {});
  static bool CallStaticBool(const Obj& ajc, const std::string& methodName, Args args = {});
  static Obj CallStaticAJO(const Obj& ajc, const std::string& methodName, Args args = {});

  static std::string GetStaticStr(const Obj& ajc, const std::string& fieldName);
  static bool GetStaticBool(const Obj& ajc, const std::string& fieldName);
  static int GetStaticInt(const Obj& ajc, const std::string& fieldName);

  static Obj GetJavaClass(const Obj& ajo);
  static std::string GetClassName(const Obj& ajo);
  static std::string GetClassSimpleName(const Obj& ajo);
  static std::string JavaToString(const Obj& ajo);

  // Opens a handle on the class, calls its static method, releases the handle (also on failure).
  static Obj AJCCallStaticOnceAJO(const std::string& className, const std::string& methodName, Args args = {});
  static Obj ClassForName(const std::string& className);
  // The same Android object typed as destClass.
  static Obj Cast(const Obj& source, const std::string& destClass);
};
