#include "platform/android/AndroidBridge.h"

#include <fmt/format.h>

#include "engine/core/ProcessState.h"

namespace platform {
namespace {

std::string Text(const AndroidArg& arg) {
  struct Visitor {
    std::string operator()(std::int64_t v) const { return std::to_string(v); }
    std::string operator()(double v) const { return fmt::format("{}", v); }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(const AndroidObject& v) const { return v ? v.className : "null"; }
  };
  return std::visit(Visitor{}, arg);
}

std::shared_ptr<AndroidBridge>& Slot() {
  static std::shared_ptr<AndroidBridge> slot;
  return slot;
}

std::mutex& SlotMutex() {
  static std::mutex m;
  return m;
}

}  // namespace

void AndroidBridge::Record(std::string operation, std::string target, std::string_view member,
                           const std::vector<AndroidArg>& args) {
  Call call{std::move(operation), std::move(target), std::string(member), {}};
  for (const AndroidArg& a : args) call.args.push_back(Text(a));
  std::lock_guard lock(mutex_);
  calls_.push_back(std::move(call));
}

AndroidObject AndroidBridge::FindClass(std::string_view className) {
  Record("findClass", std::string(className), "", {});
  return {};
}

void AndroidBridge::Release(const AndroidObject& handle) { Record("release", handle.className, "", {}); }

#define LORVANE_ANDROID_CALL(Name, Type, Operation, Answer)                                                   \
  Type AndroidBridge::Name(const AndroidObject& target, std::string_view method, std::vector<AndroidArg> args) { \
    Record(Operation, target.className, method, args);                                                        \
    return Answer;                                                                                            \
  }

LORVANE_ANDROID_CALL(CallObject, AndroidObject, "call", AndroidObject{})
LORVANE_ANDROID_CALL(CallString, std::string, "call", std::string{})
LORVANE_ANDROID_CALL(CallBool, bool, "call", false)
LORVANE_ANDROID_CALL(CallInt, std::int32_t, "call", 0)
LORVANE_ANDROID_CALL(CallLong, std::int64_t, "call", 0)
LORVANE_ANDROID_CALL(CallFloat, float, "call", 0.0f)
LORVANE_ANDROID_CALL(CallStaticObject, AndroidObject, "callStatic", AndroidObject{})
LORVANE_ANDROID_CALL(CallStaticString, std::string, "callStatic", std::string{})
LORVANE_ANDROID_CALL(CallStaticBool, bool, "callStatic", false)
LORVANE_ANDROID_CALL(CallStaticInt, std::int32_t, "callStatic", 0)
LORVANE_ANDROID_CALL(CallStaticLong, std::int64_t, "callStatic", 0)
#undef LORVANE_ANDROID_CALL

void AndroidBridge::CallVoid(const AndroidObject& target, std::string_view method, std::vector<AndroidArg> args) {
  Record("call", target.className, method, args);
}

AndroidObject AndroidBridge::GetStaticObject(const AndroidObject& cls, std::string_view field) {
  Record("getStatic", cls.className, field, {});
  return {};
}
std::string AndroidBridge::GetStaticString(const AndroidObject& cls, std::string_view field) {
  Record("getStatic", cls.className, field, {});
  return {};
}
bool AndroidBridge::GetStaticBool(const AndroidObject& cls, std::string_view field) {
  Record("getStatic", cls.className, field, {});
  return false;
}
std::int32_t AndroidBridge::GetStaticInt(const AndroidObject& cls, std::string_view field) {
  Record("getStatic", cls.className, field, {});
  return 0;
}

void AndroidBridge::RunOnUiThread(const AndroidObject& activity, std::function<void()>) {
  Record("runOnUiThread", activity.className, "runOnUiThread", {});
}

std::vector<AndroidBridge::Call> AndroidBridge::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

int AndroidBridge::CountCalls(std::string_view operation, std::string_view member) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const Call& c : calls_) n += (c.operation == operation && c.member == member) ? 1 : 0;
  return n;
}

void AndroidBridge::ClearCalls() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

AndroidBridge& AndroidBridge::Current() {
  static const bool hooked = [] {
    engine::OnProcessReset([] { SetCurrent(nullptr); });
    return true;
  }();
  (void)hooked;
  std::lock_guard lock(SlotMutex());
  if (!Slot()) Slot() = std::make_shared<AndroidBridge>();
  return *Slot();
}

void AndroidBridge::SetCurrent(std::shared_ptr<AndroidBridge> bridge) {
  std::lock_guard lock(SlotMutex());
  Slot() = std::move(bridge);
}

}  // namespace platform
