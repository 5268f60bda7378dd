#pragma once
// Builds a language's grammar questions from assets/grammar/{LANG}.tsv (one question a line:
// sentence, right answer and wrong answer separated by tabs; '#' starts a comment line) into the
// JSON list of question records the game reads. Records are numbered so that the file's first
// question is asked first (the game asks the highest LevelNo first).
#include <filesystem>
#include <optional>
#include <string>

#include "game/core/Language.h"

struct GrammarQuestions {
  std::string json;
  std::size_t count = 0;
};

class GrammarBuilder {
 public:
  // None when the language has no question file. A malformed line throws std::runtime_error.
  static std::optional<GrammarQuestions> Build(Language language, const std::filesystem::path& file);
};
