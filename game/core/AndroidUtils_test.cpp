/*
 * Tests the Android helpers and their users, VibrationService, Utilities and ScreenCommon, without
 * a device. The default bridge stands for a platform other than Android and records the calls made
 * on it; VibratorDevice replaces it where a service has to be found. Most checks therefore count
 * recorded calls as well as looking at the returned values.
 */
#include "game/core/AndroidUtils.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/testing/HeadlessApp.h"
#include "game/core/ScreenCommon.h"
#include "game/core/Utilities.h"
#include "game/core/VibrationService.h"

namespace {

using platform::AndroidBridge;
using platform::AndroidObject;

TEST(AndroidBridgesTest, OffAndroidEveryCallAnswersNothingAndIsRecorded) {
  engine::testing::HeadlessApp app;
  AndroidBridge& bridge = AndroidBridge::Current();
  // Starts the record afresh, so the exact counts below cover this test's calls alone.
  bridge.ClearCalls();
  EXPECT_TRUE(AndroidUtils::IsNotAndroid());
  EXPECT_FALSE(AndroidUtils::GetSystemService("vibrator", "android.os.Vibrator"));
  EXPECT_FALSE(AndroidUtils::DecodeBitmap("/tmp/x.png"));
  EXPECT_EQ(AndroidUtils::GetDeviceStrProperty<std::string>("android.os.Build$VERSION", "RELEASE"), "");
  EXPECT_EQ(AndroidUtils::GetDeviceStrProperty<int>("android.os.Build$VERSION", "SDK_INT"), 0);
  EXPECT_EQ(Utilities::CallExternalAndroid<std::string>("getLocale"), "");
  EXPECT_FALSE(Utilities::CallExternalAndroid<bool>("isTablet"));
  AndroidUtils::ShowToast("hello");
  // One lookup so far, from the direct GetSystemService above; the vibrations further down add to
  // this number.
  EXPECT_EQ(bridge.CountCalls("call", "getSystemService"), 1);
  EXPECT_EQ(bridge.CountCalls("callStatic", "decodeFile"), 1);
  EXPECT_EQ(bridge.CountCalls("call", "getLocale"), 1);
  EXPECT_EQ(bridge.CountCalls("runOnUiThread", "runOnUiThread"), 1);
  EXPECT_EQ(bridge.CountCalls("getStatic", "RELEASE"), 0);  // device properties are not even tried

  // Without a vibrator nothing vibrates, and the service is asked for again on every use.
  VibrationService::Vibrate(30);
  VibrationService::Vibrate(30);
  // The earlier lookup plus one for each of the two Vibrate calls makes 3.
  EXPECT_EQ(bridge.CountCalls("call", "getSystemService"), 3);
  EXPECT_EQ(bridge.CountCalls("call", "vibrate"), 0);
}

// A device with a vibrator: the service and its cast answer an object.
class VibratorDevice : public AndroidBridge {
 public:
  bool IsAndroid() const override { return true; }
  AndroidObject CallObject(const AndroidObject& target, std::string_view method,
                           std::vector<platform::AndroidArg> args) override {
    // The base class does the recording, so it is called first although its answer is dropped;
    // without it CountCalls and Calls would miss this call.
    AndroidBridge::CallObject(target, method, args);
    // Both names need an object: GetSystemService first checks the service itself and then returns
    // what cast answers.
    if (method == "getSystemService" || method == "cast") return AndroidObject{7, "android.os.Vibrator"};
    return {};
  }
  AndroidObject CallStaticObject(const AndroidObject& cls, std::string_view method,
                                 std::vector<platform::AndroidArg> args) override {
    AndroidBridge::CallStaticObject(cls, method, args);
    // Answers the forName call inside Cast, which needs a class object to call cast on.
    return AndroidObject{8, "java.lang.Class"};
  }
};

TEST(AndroidBridgesTest, AVibratorIsKeptAndGetsTheDurationUnchanged) {
  engine::testing::HeadlessApp app;
  auto device = std::make_shared<VibratorDevice>();
  AndroidBridge::SetCurrent(device);
  // Zero is a deliberate case: it must reach the device as "0" and not be dropped as an empty
  // duration.
  VibrationService::Vibrate(0);
  VibrationService::Vibrate(45);
  // Two vibrations but one lookup, in contrast to the device without a vibrator, where each use
  // asks again.
  EXPECT_EQ(device->CountCalls("call", "getSystemService"), 1);
  std::vector<std::string> durations;
  for (const auto& call : device->Calls()) {
    // The bridge records arguments as text, hence the comparison with strings.
    if (call.member == "vibrate") durations.push_back(call.args.at(0));
  }
  EXPECT_EQ(durations, (std::vector<std::string>{"0", "45"}));
}

TEST(AndroidBridgesTest, TheSleepSettingIsReal) {
  engine::testing::HeadlessApp app;
  ScreenCommon::ResetScreenSleepSetting();  // also when never changed
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
  ScreenCommon::ScreenNeverSleep();
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
  ScreenCommon::ResetScreenSleepSetting();
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
}

}  // namespace
