#pragma once
// Reads one language's grammar questions from the remote database, as the raw JSON text of its child
// of "questions".
#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "game/core/Language.h"

class GrammarQuestionRepository {
 public:
  GrammarQuestionRepository() = delete;

  // The JSON text, or none when the language has no child there.
  static engine::Task<std::optional<std::string>> Get(Language language);
};
