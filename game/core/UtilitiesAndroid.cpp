// The Android calls of Utilities.
#include "game/core/AndroidNamespace.h"
#include "game/core/Utilities.h"

// Reads the static field currentActivity of the engine's player class through the bridge. It is
// looked up again on every call, so no activity is kept here.
platform::AndroidObject Utilities::CurrentAndroidActivity() {
  platform::AndroidBridge& bridge = platform::AndroidBridge::Current();
  platform::AndroidObject player = bridge.FindClass(AndroidNamespace::EnginePlayerClass);
  return bridge.GetStaticObject(player, "currentActivity");
}

void Utilities::CallExternalAndroid(const std::string& methodname, std::vector<platform::AndroidArg> args) {
  platform::AndroidBridge::Current().CallVoid(CurrentAndroidActivity(), methodname, std::move(args));
}
