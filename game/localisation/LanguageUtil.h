#pragma once
// The name of each language in that language, as the language picker shows it.
#include <string>

#include "game/core/Language.h"

class LanguageUtil {
 public:
  LanguageUtil() = delete;

  // Throws std::out_of_range naming "language" for a value outside the table.
  static std::string GetNativeLanguageName(Language language);
};
