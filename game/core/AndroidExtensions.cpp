/*
 * Forwards typed calls on Java objects and classes to the current Android bridge. The plain forms
 * are single bridge calls that let exceptions through, and the Safe forms run the same plain form
 * inside Safely, which turns an exception into a log line and a fallback. The helpers that open a
 * class themselves hold it in a Released, so the handle lives just as long as the call that needs
 * it.
 */
#include "game/core/AndroidExtensions.h"

#include <exception>

#include "engine/core/Log.h"

namespace {
// Asks for the current bridge on each use instead of keeping a reference, so a bridge installed
// later through SetCurrent takes effect at once.
platform::AndroidBridge& Bridge() { return platform::AndroidBridge::Current(); }

// R is deduced from the fallback, so callers pass a value of the exact result type. CallStrSafe
// gives std::string{}, since a plain literal would make R a character pointer that the call's
// string cannot convert to.
template <class F, class R>
R Safely(const std::string& methodName, R fallback, F&& call) {
  try {
    return call();
  } catch (const std::exception& e) {
    engine::Log::Info("Android call {} failed: {}", methodName, e.what());
  } catch (...) {
    // Something thrown that is not a std::exception has no what() to log, so the method name is
    // all that is reported.
    engine::Log::Info("Android call {} failed", methodName);
  }
  return fallback;
}

// Releases the handle however the call ends.
struct Released {
  // Fill it in place with braces: a copy would release the same handle a second time.
  platform::AndroidObject handle;
  ~Released() { Bridge().Release(handle); }
};
}  // namespace

using Obj = AndroidExtensions::Obj;
using Args = AndroidExtensions::Args;

Obj AndroidExtensions::CallAJO(const Obj& o, const std::string& m, Args a) { return Bridge().CallObject(o, m, std::move(a)); }
std::string AndroidExtensions::CallStr(const Obj& o, const std::string& m, Args a) { return Bridge().CallString(o, m, std::move(a)); }
bool AndroidExtensions::CallBool(const Obj& o, const std::string& m, Args a) { return Bridge().CallBool(o, m, std::move(a)); }
float AndroidExtensions::CallFloat(const Obj& o, const std::string& m, Args a) { return Bridge().CallFloat(o, m, std::move(a)); }
int AndroidExtensions::CallInt(const Obj& o, const std::string& m, Args a) { return Bridge().CallInt(o, m, std::move(a)); }
long long AndroidExtensions::CallLong(const Obj& o, const std::string& m, Args a) { return Bridge().CallLong(o, m, std::move(a)); }

// The lambda captures the arguments by reference and moves them out, which is fine because Safely
// invokes it once and does not retry.
Obj AndroidExtensions::CallAJOSafe(const Obj& o, const std::string& m, Args a) {
  return Safely(m, Obj{}, [&] { return CallAJO(o, m, std::move(a)); });
}
std::string AndroidExtensions::CallStrSafe(const Obj& o, const std::string& m, Args a) {
  return Safely(m, std::string{}, [&] { return CallStr(o, m, std::move(a)); });
}
bool AndroidExtensions::CallBoolSafe(const Obj& o, const std::string& m, Args a) {
  return Safely(m, false, [&] { return CallBool(o, m, std::move(a)); });
}
int AndroidExtensions::CallIntSafe(const Obj& o, const std::string& m, Args a) {
  return Safely(m, 0, [&] { return CallInt(o, m, std::move(a)); });
}

std::string AndroidExtensions::CallStaticStr(const Obj& c, const std::string& m, Args a) { return Bridge().CallStaticString(c, m, std::move(a)); }
int AndroidExtensions::CallStaticInt(const Obj& c, const std::string& m, Args a) { return Bridge().CallStaticInt(c, m, std::move(a)); }
long long AndroidExtensions::CallStaticLong(const Obj& c, const std::string& m, Args a) { return Bridge().CallStaticLong(c, m, std::move(a)); }
bool AndroidExtensions::CallStaticBool(const Obj& c, const std::string& m, Args a) { return Bridge().CallStaticBool(c, m, std::move(a)); }
Obj AndroidExtensions::CallStaticAJO(const Obj& c, const std::string& m, Args a) { return Bridge().CallStaticObject(c, m, std::move(a)); }

std::string AndroidExtensions::GetStaticStr(const Obj& c, const std::string& f) { return Bridge().GetStaticString(c, f); }
bool AndroidExtensions::GetStaticBool(const Obj& c, const std::string& f) { return Bridge().GetStaticBool(c, f); }
int AndroidExtensions::GetStaticInt(const Obj& c, const std::string& f) { return Bridge().GetStaticInt(c, f); }

Obj AndroidExtensions::GetJavaClass(const Obj& o) { return CallAJO(o, "getClass"); }
// Takes two calls, getClass and then getName on its result. For a Java string this gives
// "java.lang.String", while getSimpleName gives "String".
std::string AndroidExtensions::GetClassName(const Obj& o) { return CallStr(GetJavaClass(o), "getName"); }
std::string AndroidExtensions::GetClassSimpleName(const Obj& o) { return CallStr(GetJavaClass(o), "getSimpleName"); }
std::string AndroidExtensions::JavaToString(const Obj& o) { return CallStr(o, "toString"); }

Obj AndroidExtensions::AJCCallStaticOnceAJO(const std::string& className, const std::string& methodName, Args args) {
  Released cls{Bridge().FindClass(className)};
  // The result is built before cls is destroyed, so the class handle stays valid for the whole
  // call.
  return Bridge().CallStaticObject(cls.handle, methodName, std::move(args));
}

Obj AndroidExtensions::ClassForName(const std::string& className) {
  Released cls{Bridge().FindClass("java.lang.Class")};
  return Bridge().CallStaticObject(cls.handle, "forName", {className});
}

// Goes through Java's own Class.cast: ClassForName yields the class object, and cast is then an
// instance method called on it with source as the argument.
Obj AndroidExtensions::Cast(const Obj& source, const std::string& destClass) {
  Released classObject{ClassForName(destClass)};
  return Bridge().CallObject(classObject.handle, "cast", {source});
}
