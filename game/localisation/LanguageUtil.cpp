/*
 * Turns the optional result of the name table into a plain string, throwing std::out_of_range with
 * the numeric value when the table has no entry.
 */
#include "game/localisation/LanguageUtil.h"

#include <stdexcept>

std::string LanguageUtil::GetNativeLanguageName(Language language) {
  const auto name = NativeLanguageName(language);
  if (!name) throw std::out_of_range("language: no such language (" + std::to_string(static_cast<int>(language)) + ")");
  return std::string(*name);
}
