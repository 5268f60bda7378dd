#pragma once
// A toolbox of small shared functions: time, easing curves, character and number helpers, a JSON text
// writer, a line-and-delimiter splitter, file searches, the MD5 of a text, and list helpers.
#include "platform/android/AndroidBridge.h"
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Vector2.h"

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class Graphic;
class RectTransform;
}

class Utilities {
 public:
  template <class TResult, class TArg>
  using MapFunc = std::function<TResult(TArg)>;
  template <class T>
  using FilterFunc = std::function<bool(T)>;

  // Milliseconds since 1970-01-01 00:00 UTC, with fraction.
  static double SystemTimeInMilliseconds();

  // The visible world: 2 x the main camera's orthographic size (x its aspect for the width).
  static float WorldWidth();
  static float WorldHeight();
  // Screen size over the reference canvas (1080 x 1920).
  static float XScale();
  static float YScale();

  // Pointer polling of the first touch (the mouse pointer itself is not read for the position).
  static engine::Vector2 MousePosition();
  static bool MouseDown();
  static bool MouseUp();
  static bool MouseNone();

  // The canvas on the transform itself or on its nearest ancestor; none when there is none.
  static engine::Canvas* GetCanvas(const engine::RectTransform& transform);
  // The camera of that canvas unless it is drawn as a screen-space overlay (every canvas of this
  // engine is), else none.
  static engine::Camera* GetCanvasCamera(const engine::RectTransform& canvasChild);
  // Sets the graphic's alpha, keeping red, green and blue.
  static void SetAlpha(engine::Graphic& graphic, float alpha);
  // The position of `from` in the local space of `to`, both on screen-space canvases.
  static engine::Vector2 SwitchToRect(const engine::RectTransform& from, const engine::RectTransform& to);

  // The two easing curves of the own tween: t^3 and 1 - (1 - t)^3.
  static float EaseIn(float t);
  static float EaseOut(float t);

  // 'A' to 'Z' become 'a' to 'z'; every other character comes back unchanged.
  static char32_t CharToLower(char32_t character);

  // The greatest common divisor by counting down from min(a, b) to 2; 1 when none divides both.
  static int GCD(int a, int b);

  // v turned counter-clockwise by `degrees`.
  static engine::Vector2 Rotate(engine::Vector2 v, float degrees);

  // Sets the object's layer; with applyToChildren also of every descendant, depth first.
  static void SetLayer(engine::GameObject& object, int layer, bool applyToChildren);
  // Destroys every child object of the parent, last child first.
  static void DestroyAllChildren(engine::GameObject& parent);

  // A new width x height picture with every pixel set to the colour.
  static std::shared_ptr<engine::Texture> CreateTexture(int width, int height, engine::Color colour);

  // The text split at every line feed, each line split at every one of the delimiter characters.
  // Empty lines and fields stay, carriage returns stay inside the fields, there is no quoting.
  static std::vector<std::vector<std::string>> ParseCSVFile(std::string_view fileContents,
                                                            std::string_view delimiters);

  // The value as JSON text: keys and strings escaped, numbers in the invariant form. With
  // addQuoteEscapes the text is escaped once more (quote -> \", backslash -> \\), ready to sit inside
  // a JSON string. Object members keep the value's own order.
  static std::string ConvertToJsonString(const nlohmann::json& data, bool addQuoteEscapes);
  static std::string ConvertToJsonString(const nlohmann::ordered_json& data, bool addQuoteEscapes);

  // The first file whose name without extension equals fileName (case-sensitive): the directory's
  // own files first, then each subdirectory, depth first. None when nothing matches.
  static std::optional<std::filesystem::path> FindFile(std::string_view fileName,
                                                       const std::filesystem::path& directory);

  // Every file under path matching the pattern ('*' any run, '?' one character), breadth first;
  // empty when path does not exist.
  static std::vector<std::filesystem::path> GetFilesRecursively(const std::filesystem::path& path,
                                                                std::string_view searchPattern);

  // MD5 of the text's 7-bit ASCII form (each character above U+007F becomes '?'), lower-case hex.
  static std::string CalculateMD5Hash(std::string_view utf8Input);

  // Calls the Android method on the current activity, read afresh from the engine's player class on
  // every call (defined in UtilitiesAndroid.cpp). Off Android the bridge only records the call.
  static void CallExternalAndroid(const std::string& methodname, std::vector<platform::AndroidArg> args = {});
  // The same with the method's result: a text, a boolean or an integer (none, false, 0 off Android).
  template <class T>
  static T CallExternalAndroid(const std::string& methodname, std::vector<platform::AndroidArg> args = {}) {
    platform::AndroidBridge& bridge = platform::AndroidBridge::Current();
    const platform::AndroidObject activity = CurrentAndroidActivity();
    if constexpr (std::is_same_v<T, std::string>) return bridge.CallString(activity, methodname, std::move(args));
    else if constexpr (std::is_same_v<T, bool>) return bridge.CallBool(activity, methodname, std::move(args));
    else return static_cast<T>(bridge.CallLong(activity, methodname, std::move(args)));
  }
  static platform::AndroidObject CurrentAndroidActivity();

  // A new list holding func(item) for each item, in order.
  template <class TIn, class Func>
  static auto Map(const std::vector<TIn>& list, Func&& func) {
    std::vector<std::decay_t<std::invoke_result_t<Func&, const TIn&>>> result;
    result.reserve(list.size());
    for (const auto& item : list) result.push_back(func(item));
    return result;
  }

  // Removes from the list itself every item for which func is true, walking from last to first.
  template <class T, class Func>
  static void Filter(std::vector<T>& list, Func&& func) {
    for (std::size_t i = list.size(); i-- > 0;) {
      if (func(list[i])) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }

  // True when both lists hold equal elements with equal multiplicities. Consumes matched pairs:
  // both lists are empty after a true result; a false result after a partial walk leaves the
  // pairs removed so far removed. Lists of different counts are untouched.
  template <class T>
  static bool CompareLists(std::vector<T>& list1, std::vector<T>& list2) {
    if (list1.size() != list2.size()) return false;
    for (std::size_t i = list1.size(); i-- > 0;) {
      auto found = std::find_if(list2.begin(), list2.end(), [&](const T& other) { return list1[i] == other; });
      if (found == list2.end()) return false;
      list2.erase(found);
      list1.erase(list1.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return true;
  }

  // Writes the items joined with ", " to the information log as one line.
  template <class T>
  static void PrintList(const std::vector<T>& list) {
    engine::Log::Info(fmt::format("{}", fmt::join(list, ", ")));
  }

  template <class T>
  static void SwapValue(T& value1, T& value2) {
    using std::swap;
    swap(value1, value2);
  }
};
