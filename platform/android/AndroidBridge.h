#pragma once
// The bridge to the Android runtime: handles on Android classes and objects, calls of methods and
// static methods with typed results, static field reads, runnables for Android's UI thread, and
// release of handles. This build never runs on Android: every call answers none, false, 0 or the
// empty text and is recorded (Calls()), so callers and tests see what would have been asked.
//
// Thread-safe: calls may come from any thread; the record is guarded by a mutex.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// A proxy of an Android object or a handle on an Android class; the default one is none.
struct AndroidObject {
  std::uint64_t id = 0;
  std::string className;
  explicit operator bool() const { return id != 0; }
};

using AndroidArg = std::variant<std::int64_t, double, bool, std::string, AndroidObject>;

class AndroidBridge {
 public:
  struct Call {
    std::string operation;  // "call", "callStatic", "getStatic", "findClass", "release", "runOnUiThread"
    std::string target;     // the class name or the object's class name
    std::string member;     // the method or field name
    std::vector<std::string> args;
  };

  virtual ~AndroidBridge() = default;

  virtual bool IsAndroid() const { return false; }

  virtual AndroidObject FindClass(std::string_view className);
  virtual void Release(const AndroidObject& handle);

  // Instance methods.
  virtual AndroidObject CallObject(const AndroidObject& target, std::string_view method, std::vector<AndroidArg> args = {});
  virtual std::string CallString(const AndroidObject& target, std::string_view method, std::vector<AndroidArg> args = {});
  virtual bool CallBool(const AndroidObject& target, std::string_view method, std::vector<AndroidArg> args = {});
  virtual std::int32_t CallInt(const AndroidObject& target, std::string_view method, std::vector<AndroidArg> args = {});
  virtual std::int64_t CallLong(const AndroidObject& target, std::string_view method, std::vector<AndroidArg> args = {});
  virtual float CallFloat(const AndroidObject& target, std::string_view method, std::vector<AndroidArg> args = {});
  virtual void CallVoid(const AndroidObject& target, std::string_view method, std::vector<AndroidArg> args = {});

  // Static methods of a class handle.
  virtual AndroidObject CallStaticObject(const AndroidObject& cls, std::string_view method, std::vector<AndroidArg> args = {});
  virtual std::string CallStaticString(const AndroidObject& cls, std::string_view method, std::vector<AndroidArg> args = {});
  virtual bool CallStaticBool(const AndroidObject& cls, std::string_view method, std::vector<AndroidArg> args = {});
  virtual std::int32_t CallStaticInt(const AndroidObject& cls, std::string_view method, std::vector<AndroidArg> args = {});
  virtual std::int64_t CallStaticLong(const AndroidObject& cls, std::string_view method, std::vector<AndroidArg> args = {});

  // Static fields of a class handle.
  virtual AndroidObject GetStaticObject(const AndroidObject& cls, std::string_view field);
  virtual std::string GetStaticString(const AndroidObject& cls, std::string_view field);
  virtual bool GetStaticBool(const AndroidObject& cls, std::string_view field);
  virtual std::int32_t GetStaticInt(const AndroidObject& cls, std::string_view field);

  // Hands the action to Android's UI thread (not the engine's main thread); off Android it never runs.
  virtual void RunOnUiThread(const AndroidObject& activity, std::function<void()> action);

  std::vector<Call> Calls() const;
  // How many recorded calls have this operation and member.
  int CountCalls(std::string_view operation, std::string_view member) const;
  void ClearCalls();

  // The process's bridge (the recording one unless replaced); SetCurrent(nullptr) restores it.
  static AndroidBridge& Current();
  static void SetCurrent(std::shared_ptr<AndroidBridge> bridge);

 protected:
  void Record(std::string operation, std::string target, std::string_view member, const std::vector<AndroidArg>& args);

 private:
  mutable std::mutex mutex_;
  std::vector<Call> calls_;
};

}  // namespace platform
