#pragma once
// The grammar quiz's questions per level. In this form no level has a question, so the progress path
// shows no quiz node and plays such levels as they are; the questions come with the quiz itself.
#include <optional>
#include <string>

class GrammarService {
 public:
  GrammarService() = delete;

  static bool HasQuestion(int /*level*/) { return false; }
  // The question of the level, or none.
  static std::optional<std::string> GetQuestion(int /*level*/) { return std::nullopt; }
};
