/*
 * Implements the non-template helpers as static functions that keep no state of their own; what
 * they read from outside comes from the engine's clock, camera, screen and input, or from the file
 * system. The two file searches share one directory lister that turns errors into shorter results
 * instead of exceptions, and both JSON overloads go through one template. The object helpers
 * change the engine objects passed to them.
 */
#include "game/core/Utilities.h"

#include <cmath>
#include <deque>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/Common.h"

namespace fs = std::filesystem;

namespace {

// Wildcard match of a whole file name: '*' any run of characters, '?' exactly one.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
  // starP remembers the latest '*' and starN the name position where its run currently ends, so a
  // mismatch can be retried without recursion.
  std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      // Let the last '*' swallow one more character and try the rest again. For "a.b.txt" against
      // "*.txt" the first dot fails at 'b', the star grows to "a.b", and the second dot fits.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Trailing stars match nothing; any other pattern character left over means the name was too
  // short, as with "ab" against "abc".
  return p == pattern.size();
}

// The entries of a directory in the order the file system lists them; nothing when it is unreadable.
std::vector<fs::directory_entry> ListEntries(const fs::path& directory) {
  // The error code overloads do not throw on file system errors: a failed open skips the loop, and
  // a failed increment ends it with the entries gathered so far.
  std::vector<fs::directory_entry> entries;
  std::error_code ec;
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    entries.push_back(*it);
  }
  return entries;
}

template <class Json>
std::string WriteJson(const Json& data, bool addQuoteEscapes) {
  // Indent -1 gives compact text on one line. The replace handler swaps invalid UTF-8 for U+FFFD,
  // where the default handler would throw.
  const std::string text = data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!addQuoteEscapes) return text;
  std::string escaped;
  escaped.reserve(text.size() + text.size() / 4);
  for (char c : text) {
    // The backslash goes in front of the character it escapes: {"a":1} becomes {\"a\":1}, and an
    // existing \" becomes \\\".
    if (c == '"' || c == '\\') escaped.push_back('\\');
    escaped.push_back(c);
  }
  return escaped;
}

}  // namespace

double Utilities::SystemTimeInMilliseconds() {
  // A tick is 100 ns, so 10,000 make a millisecond; 15,000 ticks past the epoch give 1.5.
  const std::int64_t ticks = engine::Clock::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks;
  return static_cast<double>(ticks) / 10'000.0;
}

float Utilities::WorldWidth() {
  // The orthographic size is half the visible height: size 5 with aspect 0.5 shows a world 10 high
  // and 5 wide.
  const engine::Camera& camera = engine::Camera::main();
  return 2.0f * camera.orthographicSize() * camera.aspect();
}

float Utilities::WorldHeight() { return 2.0f * engine::Camera::main().orthographicSize(); }

float Utilities::XScale() { return static_cast<float>(engine::Screen::width()) / 1080.0f; }

float Utilities::YScale() { return static_cast<float>(engine::Screen::height()) / 1920.0f; }

engine::Vector2 Utilities::MousePosition() {
  // Without a touch the default vector comes back, so the position alone does not tell whether
  // anything is pressed.
  return engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position : engine::Vector2{};
}

bool Utilities::MouseDown() {
  // Only the touch at index 0 is examined; a second finger landing is not reported through the
  // touch branch.
  return engine::Input::GetMouseButtonDown(0) ||
         (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began);
}

bool Utilities::MouseUp() {
  return engine::Input::GetMouseButtonUp(0) ||
         (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended);
}

bool Utilities::MouseNone() { return !engine::Input::GetMouseButton(0) && engine::Input::touchCount() == 0; }

engine::Canvas* Utilities::GetCanvas(const engine::RectTransform& transform) {
  return transform.GetComponentInParent<engine::Canvas>();
}

engine::Camera* Utilities::GetCanvasCamera(const engine::RectTransform& canvasChild) {
  engine::Canvas* canvas = GetCanvas(canvasChild);
  // A null result covers two cases, no canvas found and an overlay canvas. Otherwise the main
  // camera is returned, whichever canvas it was.
  if (!canvas || canvas->renderMode() == engine::Canvas::RenderMode::ScreenSpaceOverlay) return nullptr;
  return &engine::Camera::main();
}

void Utilities::SetAlpha(engine::Graphic& graphic, float alpha) {
  engine::Color c = graphic.color();
  c.a = alpha;
  graphic.SetColor(c);
}

engine::Vector2 Utilities::SwitchToRect(const engine::RectTransform& from, const engine::RectTransform& to) {
  // Distance of the pivot from the rectangle's own origin; it is zero when rect.x equals -width *
  // pivot.x, and likewise for y.
  auto pivotOffset = [](const engine::RectTransform& r) {
    const engine::Rect rect = r.rect();
    return engine::Vector2{rect.width * r.pivot().x + rect.x, rect.height * r.pivot().y + rect.y};
  };
  // The point goes from world to screen and then into the space of `to`, with the source offset
  // added before the conversion and the target offset removed after it.
  const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(from, from.position()) + pivotOffset(from);
  engine::Vector2 local;
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(to, screen, local);
  return local - pivotOffset(to);
}

float Utilities::EaseIn(float t) { return t * t * t; }

float Utilities::EaseOut(float t) {
  // The mirror of EaseIn: at t = 0.5 that gives 0.125 and this 0.875. Neither clamps t, so values
  // outside 0 to 1 overshoot.
  const float u = 1.0f - t;
  return 1.0f - u * u * u;
}

char32_t Utilities::CharToLower(char32_t character) {
  return (character >= U'A' && character <= U'Z') ? character + (U'a' - U'A') : character;
}

int Utilities::GCD(int a, int b) {
  // Counting down makes the first common divisor the greatest: 12 and 18 stop at 6. If either
  // argument is below 2 the loop does not run and the result is 1.
  for (int n = std::min(a, b); n >= 2; --n) {
    if (a % n == 0 && b % n == 0) return n;
  }
  return 1;
}

engine::Vector2 Utilities::Rotate(engine::Vector2 v, float degrees) {
  // The factor is pi / 180; (1, 0) turned by 90 degrees gives (0, 1) up to rounding.
  const float theta = degrees * 0.017453292f;
  const float c = std::cos(theta), sn = std::sin(theta);
  return {v.x * c - v.y * sn, v.x * sn + v.y * c};
}

void Utilities::SetLayer(engine::GameObject& object, int layer, bool applyToChildren) {
  object.SetLayer(layer);
  if (!applyToChildren) return;
  for (engine::GameObject* child : object.GetChildren()) SetLayer(*child, layer, true);
}

void Utilities::DestroyAllChildren(engine::GameObject& parent) {
  // The list is taken once, before the first Destroy, and walked backwards.
  const auto children = parent.GetChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) engine::Destroy(*it);
}

std::shared_ptr<engine::Texture> Utilities::CreateTexture(int width, int height, engine::Color colour) {
  auto texture = engine::Texture::Create(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) texture->SetPixel(x, y, colour);
  }
  return texture;
}

std::vector<std::vector<std::string>> Utilities::ParseCSVFile(std::string_view fileContents,
                                                              std::string_view delimiters) {
  std::vector<std::vector<std::string>> rows;
  std::size_t lineStart = 0;
  while (true) {
    // Every line feed opens another row, even at the end of the text: "a;b\n" split at ";" gives
    // {"a", "b"} and {""}. Empty text gives one row with one empty field.
    const std::size_t lineEnd = fileContents.find('\n', lineStart);
    const std::string_view line =
        fileContents.substr(lineStart, lineEnd == std::string_view::npos ? std::string_view::npos : lineEnd - lineStart);
    std::vector<std::string> fields;
    std::size_t fieldStart = 0;
    while (true) {
      const std::size_t fieldEnd = delimiters.empty() ? std::string_view::npos : line.find_first_of(delimiters, fieldStart);
      if (fieldEnd == std::string_view::npos) {
        // fieldStart may equal the line's length after a trailing delimiter; substr allows that
        // and yields the empty last field.
        fields.emplace_back(line.substr(fieldStart));
        break;
      }
      fields.emplace_back(line.substr(fieldStart, fieldEnd - fieldStart));
      fieldStart = fieldEnd + 1;
    }
    rows.push_back(std::move(fields));
    if (lineEnd == std::string_view::npos) break;
    lineStart = lineEnd + 1;
  }
  return rows;
}

std::string Utilities::ConvertToJsonString(const nlohmann::json& data, bool addQuoteEscapes) {
  return WriteJson(data, addQuoteEscapes);
}

std::string Utilities::ConvertToJsonString(const nlohmann::ordered_json& data, bool addQuoteEscapes) {
  return WriteJson(data, addQuoteEscapes);
}

std::optional<fs::path> Utilities::FindFile(std::string_view fileName, const fs::path& directory) {
  // Listed once and walked twice, so a match in this directory wins over one deeper down. Among
  // equal names the file system's order decides.
  const auto entries = ListEntries(directory);
  for (const auto& entry : entries) {
    std::error_code ec;
    // stem() drops only the last extension, so "a.tar.gz" is found as "a.tar".
    if (entry.is_regular_file(ec) && entry.path().stem().string() == fileName) return entry.path();
  }
  for (const auto& entry : entries) {
    std::error_code ec;
    if (!entry.is_directory(ec)) continue;
    if (auto found = FindFile(fileName, entry.path())) return found;
  }
  return std::nullopt;
}

std::vector<fs::path> Utilities::GetFilesRecursively(const fs::path& path, std::string_view searchPattern) {
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(path, ec)) return files;
  // Taking from the front and adding at the back finishes each level before the next. The pattern
  // applies to file names only; subdirectories are searched whatever they are called.
  std::deque<fs::path> pending{path};
  while (!pending.empty()) {
    const fs::path directory = pending.front();
    pending.pop_front();
    for (const auto& entry : ListEntries(directory)) {
      std::error_code entryEc;
      if (entry.is_directory(entryEc)) {
        pending.push_back(entry.path());
      } else if (entry.is_regular_file(entryEc) && MatchesPattern(entry.path().filename().string(), searchPattern)) {
        files.push_back(entry.path());
      }
    }
  }
  return files;
}

std::string Utilities::CalculateMD5Hash(std::string_view utf8Input) {
  std::string ascii;
  ascii.reserve(utf8Input.size());
  for (unsigned char byte : utf8Input) {
    if (byte < 0x80) {
      // Continuation bytes have the form 10xxxxxx, which the mask below detects. A two-byte
      // character C3 A9 yields '?' for C3 and nothing for A9, so each character of valid input
      // gives exactly one byte.
      ascii.push_back(static_cast<char>(byte));
    } else if ((byte & 0xC0) != 0x80) {
      ascii.push_back('?');  // the lead byte of a character above U+007F; its continuation bytes drop
    }
  }
  return Common::CalculateMd5Hash(ascii);
}
