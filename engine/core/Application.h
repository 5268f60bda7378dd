#pragma once
// What the game asks of the running application: its folders, the device identifier, the target frame
// rate, whether this is a development build, and pause / resume (the app going to the background and
// back). The app (and tests) set the folders with Configure at start-up.
//
// Concurrency: the folders, identifier and flags may be read from any thread (guarded by a mutex);
// Configure, SetTargetFrameRate and SetPaused are called on the main thread, and the pause event is
// raised on the thread that calls SetPaused.
#include "engine/core/Event.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct ApplicationConfig {
  std::filesystem::path persistentDataPath;  // the player's data (created when missing)
  std::filesystem::path streamingAssetsPath;
  std::filesystem::path dataPath;
  bool isDevelopmentBuild = false;
};

class Application {
 public:
  static void Configure(const ApplicationConfig& config);

  // Until configured: persistent data in $XDG_DATA_HOME/lorvane (or ~/.local/share/lorvane), data
  // next to the executable and streaming assets in its "StreamingAssets" folder.
  static std::string persistentDataPath();
  static std::string streamingAssetsPath();
  static std::string dataPath();
  static bool isDevelopmentBuild();

  // A random identifier made on first use and kept in the file "device-id" of the persistent data
  // folder, so it stays the same across runs of the app on this device (32 lowercase hex digits).
  static std::string deviceUniqueIdentifier();

  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  static bool isPaused();
  // Raises pauseChanged (true when going to the background) when the state changes.
  static void SetPaused(bool paused);
  static Event<bool>& pauseChanged();

  // Opens a web page or mail link ("https:", "http:", "mailto:") with the system's handler, through
  // SDL's URL opener (never a shell); other schemes are refused. Without a window (headless runs and
  // tests) nothing is launched: the URL is logged and handed to the opener set below, if any.
  static bool OpenURL(std::string_view url);
  static void SetUrlOpener(std::function<bool(std::string_view)> opener);

  // Asks the main loop to end after the current frame.
  static void Quit();
  static bool isQuitRequested();
};

}  // namespace engine
