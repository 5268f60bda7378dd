/*
 * Turns a language into a TextInfo by its culture name, reading the stored language when none is
 * given.
 */
#include "game/localisation/CultureReference.h"

#include <string>

#include "game/storage/LSh.h"

TextInfo CultureReference::GetTextInfo() { return GetTextInfo(LSh::Language()); }

TextInfo CultureReference::GetTextInfo(Language language) {
  return TextInfo(std::string(LanguageCulture(language).value_or("en-US")));
}
