/*
 * Holds process-wide application state: folders, device identifier, frame rate, and the pause and
 * quit flags. It sits in one AppState behind a mutex, which the accessors lock for each read or
 * write and return copies. Configure may replace the default folders, and the identifier is loaded
 * or created on first request in whichever data folder is then set.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kDeviceIdFile = "device-id";

// Follows Linux's /proc link to the running program and falls back to the current folder. The
// error_code overloads report failure without throwing.
std::filesystem::path ExecutableFolder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path(ec) : exe.parent_path();
}

ApplicationConfig DefaultConfig() {
  ApplicationConfig c;
  // An empty variable counts as unset, so the choice falls from XDG_DATA_HOME to HOME and then to
  // a folder beside the program.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    c.persistentDataPath = std::filesystem::path(xdg) / "lorvane";
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    c.persistentDataPath = std::filesystem::path(home) / ".local" / "share" / "lorvane";
  } else {
    c.persistentDataPath = ExecutableFolder() / "data";
  }
  c.dataPath = ExecutableFolder();
  c.streamingAssetsPath = c.dataPath / "StreamingAssets";
  return c;
}

struct AppState {
  std::mutex mutex;
  ApplicationConfig config = DefaultConfig();
  std::string deviceId;  // cached after the first read
  int targetFrameRate = 60;
  bool paused = false;
  bool quit = false;
  Event<bool> pauseChanged;
};

// Never destroyed: pool workers finishing at exit may still ask for folders.
AppState& State() {
  static auto* state = new AppState();
  return *state;
}

// Accepts exactly 32 lowercase hex digits, the form NewDeviceId writes. A cut or altered file
// fails here and gets a new identifier.
bool IsDeviceId(const std::string& text) {
  if (text.size() != 32) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string NewDeviceId() {
  std::random_device device;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 4; ++i) {
    // Four 32-bit values give eight digits each, lowest four bits first: 0x1234ABCD adds
    // "dcba4321".
    std::uint32_t bits = device();
    for (int k = 0; k < 8; ++k, bits >>= 4) id += kHex[bits & 0xF];
  }
  return id;
}

// Reads the kept identifier, or makes one and keeps it (written to a temporary file and renamed, so a
// crash never leaves half an identifier).
std::string LoadOrCreateDeviceId(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kDeviceIdFile;
  {
    std::ifstream in(file);
    std::string text;
    if (in && std::getline(in, text) && IsDeviceId(text)) return text;
  }
  const std::string id = NewDeviceId();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // In the same folder as the final file, so the rename stays on one file system and replaces the
  // target in one step.
  const std::filesystem::path temp = folder / (std::string(kDeviceIdFile) + ".tmp");
  {
    std::ofstream out(temp, std::ios::trunc);
    out << id << '\n';
    // Flushed and checked before the rename, so a failed write never replaces the kept file. The
    // caller still gets an identifier, but it isn't stored.
    if (!out.flush()) {
      Log::Error("could not keep the device identifier in {}", file.string());
      return id;
    }
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) Log::Error("could not keep the device identifier in {}: {}", file.string(), ec.message());
  return id;
}

// Between tests: flags back to their start values (folders and pause listeners stay; listeners
// belong to their owners).
[[maybe_unused]] const bool kResetRegistered = OnProcessReset([] {
  // The cached device identifier is kept as well, as it belongs to the folder that stays
  // configured.
  AppState& s = State();
  std::lock_guard lock(s.mutex);
  s.paused = false;
  s.quit = false;
  s.targetFrameRate = 60;
});

}  // namespace

void Application::Configure(const ApplicationConfig& config) {
  AppState& s = State();
  std::lock_guard lock(s.mutex);
  const ApplicationConfig defaults = DefaultConfig();
  s.config = config;
  // Each path is filled in separately, so a caller may set one folder and leave the others empty.
  if (s.config.persistentDataPath.empty()) s.config.persistentDataPath = defaults.persistentDataPath;
  if (s.config.streamingAssetsPath.empty()) s.config.streamingAssetsPath = defaults.streamingAssetsPath;
  if (s.config.dataPath.empty()) s.config.dataPath = defaults.dataPath;
  s.deviceId.clear();  // another data folder keeps its own identifier
  std::error_code ec;
  std::filesystem::create_directories(s.config.persistentDataPath, ec);
  if (ec) Log::Error("could not create {}: {}", s.config.persistentDataPath.string(), ec.message());
}

std::string Application::persistentDataPath() {
  AppState& s = State();
  std::lock_guard lock(s.mutex);
  return s.config.persistentDataPath.string();
}

std::string Application::streamingAssetsPath() {
  AppState& s = State();
  std::lock_guard lock(s.mutex);
  return s.config.streamingAssetsPath.string();
}

std::string Application::dataPath() {
  AppState& s = State();
  std::lock_guard lock(s.mutex);
  return s.config.dataPath.string();
}

bool Application::isDevelopmentBuild() {
  AppState& s = State();
  std::lock_guard lock(s.mutex);
  return s.config.isDevelopmentBuild;
}

std::string Application::deviceUniqueIdentifier() {
  AppState& s = State();
  std::lock_guard lock(s.mutex);
  // The lock is held during the file work, so two threads asking at once can't create two
  // different identifiers.
  if (s.deviceId.empty()) s.deviceId = LoadOrCreateDeviceId(s.config.persistentDataPath);
  return s.deviceId;
}

int Application::targetFrameRate() {
  AppState& s = State();
  std::lock_guard lock(s.mutex);
  return s.targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
  AppState& s = State();
  std::lock_guard lock(s.mutex);
  s.targetFrameRate = framesPerSecond;
}

bool Application::isPaused() {
  AppState& s = State();
  std::lock_guard lock(s.mutex);
  return s.paused;
}

void Application::SetPaused(bool paused) {
  AppState& s = State();
  {
    std::lock_guard lock(s.mutex);
    // Setting the same value again raises no event.
    if (s.paused == paused) return;
    s.paused = paused;
  }
  // Called after the lock is released: a listener that calls isPaused would otherwise lock the
  // same non-recursive mutex again and hang.
  s.pauseChanged.Invoke(paused);
}

Event<bool>& Application::pauseChanged() { return State().pauseChanged; }

void Application::Quit() {
  AppState& s = State();
  std::lock_guard lock(s.mutex);
  // Only raises a flag; whoever runs the main loop has to poll isQuitRequested and stop.
  s.quit = true;
}

bool Application::isQuitRequested() {
  AppState& s = State();
  std::lock_guard lock(s.mutex);
  return s.quit;
}

}  // namespace engine
