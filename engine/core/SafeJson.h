#pragma once
// Reading JSON that comes from outside the program (stored files, the preference store, the server)
// without trusting its shape: a depth cap, so a hostile nesting cannot overflow the stack in the
// recursive walks that copy, print or convert a document, and whole 32-bit numbers read without the
// undefined float-to-int conversion of a plain get<int>().
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace engine {

// A document nested deeper than the cap: damaged data.
struct JsonTooDeep : std::runtime_error {
  JsonTooDeep() : std::runtime_error("JSON nested deeper than the limit") {}
};

class SafeJson {
 public:
  SafeJson() = delete;

  // Deeper than this is damaged data; the game's own documents stay below ten levels.
  static constexpr int kMaxDepth = 512;

  // Depth counts nested arrays and objects: "1" is 0 deep, "[1]" 1, "[[1]]" 2.
  // Parses like json::parse (a syntax error throws json::parse_error), and throws JsonTooDeep for a
  // document nested deeper than `maxDepth` before anything of that depth is built.
  template <class BasicJson = nlohmann::json>
  static BasicJson Parse(std::string_view text, int maxDepth = kMaxDepth) {
    typename BasicJson::parser_callback_t check = [maxDepth](int depth, nlohmann::json::parse_event_t event,
                                                              BasicJson&) {
      if ((event == nlohmann::json::parse_event_t::object_start ||
           event == nlohmann::json::parse_event_t::array_start) &&
          depth >= maxDepth)
        throw JsonTooDeep();
      return true;
    };
    return BasicJson::parse(text.begin(), text.end(), check);
  }

  // The same without throwing: a discarded value (is_discarded()) for text that is no JSON or too deep.
  static nlohmann::json TryParse(std::string_view text, int maxDepth = kMaxDepth);

  // Whether a built document stays within `maxDepth`. Walks without recursion, so it is safe on any
  // document.
  static bool WithinDepth(const nlohmann::json& value, int maxDepth = kMaxDepth);

  // The value as a whole number that fits in 32 bits: an integer in range, or a float with no
  // fraction in range. None for anything else (1e10, 2.5, "3", null).
  static std::optional<std::int32_t> WholeInt32(const nlohmann::json& value);
  static std::optional<std::int32_t> WholeInt32(const nlohmann::ordered_json& value);
};

}  // namespace engine
