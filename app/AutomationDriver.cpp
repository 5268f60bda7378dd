#include "app/AutomationDriver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "app/SceneDump.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Log.h"
#include "engine/core/TimeSource.h"
#include "engine/input/Input.h"
#include "engine/input/PointerGesture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/ScreenCapture.h"
#include "platform/core/FileUtil.h"

namespace lorvane {
namespace {

struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Everything a script gives becomes a float in the engine: a finite double beyond the float range
// (1e300) would turn into an undefined conversion.
double Number(const std::string& word) {
  double value = 0.0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) throw ScriptError("not a number: \"" + word + "\"");
  if (std::fabs(value) > std::numeric_limits<float>::max()) throw ScriptError("number out of range: " + word);
  return value;
}

// A point may lie off the canvas (a drag that leaves it), but not far: beyond this many canvas units
// from the origin it can only be a mistake.
constexpr double kMaxCoordinate = 20000.0;
// Game time a single command may run: an hour.
constexpr double kMaxSeconds = 3600.0;

double Coordinate(const std::string& word) {
  const double value = Number(word);
  if (std::fabs(value) > kMaxCoordinate) throw ScriptError("point far outside the canvas: " + word);
  return value;
}

double Seconds(const std::string& word) {
  const double value = Number(word);
  if (value < 0 || value > kMaxSeconds) throw ScriptError("bad time: " + word + " (0 to 3600 seconds)");
  return value;
}

// Output names are plain file names with the expected extension: a script cannot write elsewhere.
std::string OutputName(const std::vector<std::string>& words, const std::string& extension) {
  if (words.size() != 2) throw ScriptError(words[0] + " takes one file name");
  const std::string& name = words[1];
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name.starts_with(".") ||
      !name.ends_with(extension) || name.size() == extension.size())
    throw ScriptError("bad file name \"" + name + "\" (a plain name ending in " + extension + ")");
  return name;
}

engine::Vector2 ToScreen(double x, double y) {
  return engine::Camera::main().WorldToScreenPoint(engine::Vector2{static_cast<float>(x), static_cast<float>(y)});
}

}  // namespace

AutomationDriver::AutomationDriver(engine::Engine& engine, engine::ManualTimeSource& clock, std::filesystem::path outputDir)
    : engine_(engine), clock_(clock), outputDir_(std::move(outputDir)) {}

void AutomationDriver::Frame() { Step(kFrameSeconds); }

// Background work due by the new time finishes first: the game then sees it in this frame, however
// much faster than real time the script runs.
void AutomationDriver::Step(double seconds) {
  clock_.Advance(seconds);
  engine::BackgroundWork::WaitIdle();
  engine_.Tick();
}

bool AutomationDriver::Screenshot(const std::string& name) {
  if (engine_.frames() == 0) Frame();
  // Drawn now from the scene as it stands: headless runs draw no frame that nobody looks at.
  auto frame = engine::ScreenCapture::CaptureScreenshotAsTexture();
  const auto path = outputDir_ / name;
  if (!frame) {
    engine::Log::Error("No frame to capture for {}", path.string());
    return false;
  }
  const std::vector<std::uint8_t> png = frame->EncodeToPNG();
  return !png.empty() && WriteOutput(name, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

bool AutomationDriver::Dump(const std::string& name) {
  engine::Scene* scene = engine::Scene::Current();
  if (!scene) return false;
  return WriteOutput(name, DumpScene(*scene).dump(2) + '\n');
}

bool AutomationDriver::WriteOutput(const std::string& name, std::string_view content) {
  // A temporary file made new in the folder, then renamed over the name: a link planted under that
  // name is replaced, never followed out of the folder.
  try {
    platform::files::WriteFileAtomically(outputDir_ / name, content);
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error("{} not written: {}", (outputDir_ / name).string(), e.what());
    return false;
  }
}

namespace {

// The objects named `name` that a tap reaches, in drawing order (parents before children, siblings
// in order), so the last one is on top.
void CollectTappable(engine::GameObject& object, const std::string& name, const engine::Rect& screen,
                     std::vector<engine::GameObject*>& found) {
  if (object.IsDestroying() || !object.activeInHierarchy()) return;
  if (object.name() == name) {
    const Visibility seen = VisibilityOf(object, screen);
    if (seen.visible && seen.raycastable) found.push_back(&object);
  }
  for (engine::GameObject* child : object.GetChildren()) CollectTappable(*child, name, screen, found);
}

engine::Vector2 CentreOfTappable(const std::string& name) {
  engine::Scene* scene = engine::Scene::Current();
  std::vector<engine::GameObject*> found;
  if (scene) {
    const engine::Rect screen = ScreenWorldRect();
    for (engine::GameObject* root : scene->roots()) CollectTappable(*root, name, screen, found);
  }
  if (found.empty()) throw ScriptError("no object named \"" + name + "\" that a tap reaches");
  const engine::Rect r = found.back()->transform().worldRect();
  return {r.x + r.width / 2.f, r.y + r.height / 2.f};
}

// The visible objects whose label shows exactly `text`, in drawing order (the last one on top).
void CollectShowing(engine::GameObject& object, const std::string& text, const engine::Rect& screen,
                    std::vector<engine::GameObject*>& found) {
  if (object.IsDestroying() || !object.activeInHierarchy()) return;
  const auto* label = object.GetComponent<engine::Text>();
  if (label && label->text() == text && VisibilityOf(object, screen).visible) found.push_back(&object);
  for (engine::GameObject* child : object.GetChildren()) CollectShowing(*child, text, screen, found);
}

// The centres of the objects that show the texts, one object for each text in order: of several
// showing one text, the topmost not taken yet, so a word with a letter twice passes two letters.
std::vector<engine::Vector2> CentresShowing(const std::vector<std::string>& texts) {
  engine::Scene* scene = engine::Scene::Current();
  const engine::Rect screen = ScreenWorldRect();
  std::vector<engine::GameObject*> taken;
  std::vector<engine::Vector2> centres;
  for (const std::string& text : texts) {
    std::vector<engine::GameObject*> found;
    if (scene)
      for (engine::GameObject* root : scene->roots()) CollectShowing(*root, text, screen, found);
    engine::GameObject* pick = nullptr;
    for (auto it = found.rbegin(); it != found.rend() && !pick; ++it)
      if (std::find(taken.begin(), taken.end(), *it) == taken.end()) pick = *it;
    if (!pick) throw ScriptError("no more visible objects showing \"" + text + "\"");
    taken.push_back(pick);
    const engine::Rect r = pick->transform().worldRect();
    centres.push_back({r.x + r.width / 2.f, r.y + r.height / 2.f});
  }
  return centres;
}

// The `--seconds S` of a drag's words (removed from them), or the default.
double DragSeconds(std::vector<std::string>& words) {
  double seconds = 0.25;
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (words[i] != "--seconds") continue;
    if (i + 1 >= words.size()) throw ScriptError("--seconds needs a value");
    seconds = Seconds(words[i + 1]);
    words.erase(words.begin() + static_cast<std::ptrdiff_t>(i), words.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    --i;
  }
  return seconds;
}

int DragFrames(double seconds) { return std::max(1, static_cast<int>(std::lround(seconds / AutomationDriver::kFrameSeconds))); }

}  // namespace

int AutomationDriver::Run(std::istream& script) {
  std::error_code ec;
  std::filesystem::create_directories(outputDir_, ec);
  std::string line;
  int number = 0;
  auto frame = [this] { Frame(); };
  while (std::getline(script, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty()) continue;
    const std::string& command = words[0];
    try {
      if (command == "frames") {
        if (words.size() != 2) throw ScriptError("frames takes a count");
        const double n = Number(words[1]);
        if (n < 0 || n != std::floor(n) || n * kFrameSeconds > kMaxSeconds)
          throw ScriptError("bad frame count: " + words[1] + " (at most an hour of frames)");
        for (int i = 0; i < static_cast<int>(n); ++i) Frame();
      } else if (command == "wait") {
        if (words.size() != 2) throw ScriptError("wait takes seconds");
        double seconds = Seconds(words[1]);
        while (seconds > 1e-9) {
          const double step = std::min(seconds, kFrameSeconds);
          Step(step);
          seconds -= step;
        }
      } else if (command == "tap") {
        if (words.size() != 3) throw ScriptError("tap takes X Y");
        engine::PointerGesture::Tap(ToScreen(Coordinate(words[1]), Coordinate(words[2])), frame);
      } else if (command == "tap-on") {
        if (words.size() != 2) throw ScriptError("tap-on takes an object name");
        const engine::Vector2 at = CentreOfTappable(words[1]);
        engine::PointerGesture::Tap(ToScreen(at.x, at.y), frame);
      } else if (command == "drag") {
        const double seconds = DragSeconds(words);
        std::vector<double> values;
        for (std::size_t i = 1; i < words.size(); ++i) values.push_back(Coordinate(words[i]));
        if (values.size() < 4 || values.size() % 2 != 0) throw ScriptError("drag takes at least two X Y points");
        std::vector<engine::Vector2> points;
        for (std::size_t i = 0; i < values.size(); i += 2) points.push_back(ToScreen(values[i], values[i + 1]));
        engine::PointerGesture::Drag(points, DragFrames(seconds), frame);
      } else if (command == "drag-over") {
        const double seconds = DragSeconds(words);
        if (words.size() < 2) throw ScriptError("drag-over takes at least one text");
        std::vector<engine::Vector2> points;
        for (const engine::Vector2& at : CentresShowing({words.begin() + 1, words.end()})) points.push_back(ToScreen(at.x, at.y));
        // A press and release on one object is still a drag: it starts and ends there.
        if (points.size() == 1) points.push_back(points.front());
        engine::PointerGesture::Drag(points, DragFrames(seconds), frame);
      } else if (command == "press" || command == "move" || command == "release") {
        if (words.size() != 3) throw ScriptError(command + " takes X Y");
        const engine::Vector2 at = ToScreen(Coordinate(words[1]), Coordinate(words[2]));
        if (command == "press") engine::Input::InjectPointerDown(0, at);
        else if (command == "move") engine::Input::InjectPointerMove(0, at);
        else engine::Input::InjectPointerUp(0, at);
        Frame();
      } else if (command == "type") {
        const auto start = line.find("type") + 4;
        std::string text = line.substr(std::min(line.size(), start + 1));
        engine::Input::InjectText(text);
        Frame();
      } else if (command == "key") {
        if (words.size() != 2) throw ScriptError("key takes a key name");
        if (words[1] == "back") engine::Input::InjectBack();
        else if (words[1] == "return") engine::Input::InjectKey(engine::KeyCode::Return);
        else if (words[1] == "backspace") engine::Input::InjectKey(engine::KeyCode::Backspace);
        else throw ScriptError("unknown key: " + words[1]);
        Frame();
      } else if (command == "screenshot") {
        const std::string name = OutputName(words, ".png");
        if (!Screenshot(name)) {
          std::cerr << "script line " << number << ": screenshot " << name << " not written\n";
          return 1;
        }
      } else if (command == "dump") {
        const std::string name = OutputName(words, ".json");
        if (!Dump(name)) {
          std::cerr << "script line " << number << ": dump " << name << " not written\n";
          return 1;
        }
      } else if (command == "quit") {
        return 0;
      } else {
        throw ScriptError("unknown command \"" + command + "\"");
      }
    } catch (const ScriptError& e) {
      std::cerr << "script line " << number << ": " << e.what() << '\n';
      return 2;
    }
  }
  return 0;
}

}  // namespace lorvane
