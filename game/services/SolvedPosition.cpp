/*
 * Converts a solved cell to the JSON text kept in the database and back. Serialize wraps the
 * bar-separated line from CommandId; Deserialize splits that line again and checks its pieces
 * before it returns a position. The two directions share only the order of the fields, so a change
 * to the format string needs the same change in the part indexes.
 */
#include "game/services/SolvedPosition.h"

#include <charconv>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <utf8.h>

#include "engine/core/SafeJson.h"
#include "game/storage/LSh.h"
#include "platform/database/RemoteDatabase.h"

namespace {

// Empty pieces are kept: "a||b" gives three parts and an empty text gives one. The views point
// into the caller's text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = text.find('|', start);
    parts.push_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) return parts;
    start = bar + 1;
  }
}

template <class T>
std::optional<T> Number(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that does not fit, so "12a" is caught by the end check
  // and an overflow by the error code.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::string LetterText(char16_t letter) {
  std::string out;
  const std::u16string one(1, letter);
  try {
    utf8::utf16to8(one.begin(), one.end(), std::back_inserter(out));
  } catch (const utf8::exception&) {
    return "?";  // a lone surrogate has no text of its own
  }
  return out;
}

}  // namespace

std::string SolvedPosition::CommandId() const {
  return fmt::format("{0}|{1}|{2}|{3}|{4}|{5}|{6}", IsSecret ? "1" : "0", LetterText(Letter), X, Y, Solver, Word, Score);
}

std::string SolvedPosition::Serialize() const {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["data"] = CommandId();
  // The placeholder goes through text to become an ordered value; the ordered type keeps "data"
  // ahead of "serverTime".
  j["serverTime"] = nlohmann::ordered_json::parse(platform::RemoteDatabase::ServerTimestamp().dump());
  return j.dump();
}

std::optional<SolvedPosition> SolvedPosition::Deserialize(std::string_view json) {
  const nlohmann::json value = engine::SafeJson::TryParse(json);
  if (value.is_discarded() || !value.is_object()) return std::nullopt;
  const auto data = value.find("data");
  if (data == value.end() || !data->is_string()) return std::nullopt;
  const std::vector<std::string_view> parts = Split(data->get_ref<const std::string&>());
  if (parts.size() < 7) return std::nullopt;
  SolvedPosition position;
  // A missing or non-integer time is no failure; the position then keeps time stamp 0.
  if (const auto time = value.find("serverTime"); time != value.end() && time->is_number_integer())
    position.ServerTimeStamp = time->get<std::int64_t>();
  position.IsSecret = parts[0] == "1";
  std::u16string letter;
  try {
    utf8::utf8to16(parts[1].begin(), parts[1].end(), std::back_inserter(letter));
  } catch (const utf8::exception&) {
    return std::nullopt;
  }
  // Letter holds one UTF-16 unit, so an empty piece, several letters or a character that needs a
  // surrogate pair is refused.
  if (letter.size() != 1) return std::nullopt;
  position.Letter = letter[0];
  const auto x = Number<std::int32_t>(parts[2]);
  const auto y = Number<std::int32_t>(parts[3]);
  const auto score = Number<std::int32_t>(parts[6]);
  if (!x || !y || !score) return std::nullopt;
  position.X = *x;
  position.Y = *y;
  position.Solver = std::string(parts[4]);
  position.Word = std::string(parts[5]);
  position.Score = *score;
  return position;
}

bool SolvedPosition::IsMyCommand() const { return Solver == LSh::UserId(); }
