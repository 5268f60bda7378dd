/*
 * Turns a language into key text, using the decimal value when EnumName gives nothing.
 */
#include "game/storage/StorageKey.h"

std::string StorageKeyLanguagePart(::Language language) {
  const std::string_view name = EnumName(language);
  if (!name.empty()) return std::string(name);
  return std::to_string(static_cast<int>(language));
}
