#pragma once
// The culture whose casing rules the game's texts follow: the one of the stored language (not the
// language a text is in), "en-US" for a stored value outside the language table.
#include "game/core/Language.h"
#include "game/localisation/TextInfo.h"

class CultureReference {
 public:
  CultureReference() = delete;

  // A new object on every call, built for the stored language.
  static TextInfo GetTextInfo();
  // The rules of a given language's culture.
  static TextInfo GetTextInfo(Language language);
};
