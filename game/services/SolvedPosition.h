#pragma once
// One cell solved in a shared game ("game/{id}/SolvedPositions/{pushed key}"). It travels in a
// form of its own: {"data": its command id, "serverTime": the server-time placeholder}, the command
// id being "{secret 1|0}|{letter}|{x}|{y}|{solver}|{word}|{score}".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct SolvedPosition {
  bool IsSecret = false;
  char16_t Letter = u' ';
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::string Solver;
  std::int64_t ServerTimeStamp = 0;
  std::string Word;
  std::int32_t Score = 0;

  std::string CommandId() const;
  // The JSON text with the server-time placeholder.
  std::string Serialize() const;
  // None when the text is no JSON object, or its command id does not read as one.
  static std::optional<SolvedPosition> Deserialize(std::string_view json);
  bool IsMyCommand() const;
};
