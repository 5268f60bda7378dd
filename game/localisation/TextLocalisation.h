#pragma once
// The text catalogue: the strings document of the current language (read in place on every lookup),
// lookups by id (optionally upper-cased in the stored language's culture), one-off lookups in another
// language, and the listeners told when the language changes.
//
// Main thread only. Listeners may register or unregister while they are being told: the set is
// walked over a copy, and one removed meanwhile is not called.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/localisation/ILocalisationChangedListener.h"
#include "game/core/Language.h"
#include "game/localisation/TextNames.h"

class TextLocalisation {
 public:
  TextLocalisation() = delete;

  // Month number (1..12) -> the month's name text.
  static const std::map<int, TextNames>& monthTexts();

  // The text of `name` in the current document. Throws std::runtime_error when the document is
  // missing, is not a vector of texts, or is too short for the id.
  static std::string Text(TextNames name, bool capitalize = false);
  // The text of `name` in `language` (read afresh unless it is the running language); upper-cased in
  // the stored language's culture, not the one of `language`.
  static std::string Text(TextNames name, Language language, bool capitalize = false);

  // Copies the stored language into the running one (AS::Language), makes `lang`'s document current
  // and tells every listener. A listener's exception ends the notification and reaches the caller.
  static void SetLanguage(Language lang);

  // The current document, loaded for the stored language on first use.
  static const std::vector<std::uint8_t>& Bytes();
  // The raw bytes of "LanguageData/{lang}/strings"; throws std::runtime_error when missing.
  static std::vector<std::uint8_t> GetBytesForLanguage(Language lang);

  static void AddListener(ILocalisationChangedListener* listener);
  static void RemoveListener(ILocalisationChangedListener* listener);
  static std::size_t ListenerCount();

  // The name of a month; throws std::out_of_range for a month outside 1..12.
  static std::string GetMonthText(int month, bool capitalize = false);

  // Points the language switch of the storage shortcuts (LSh::SetLanguage) at SetLanguage; every entry
  // of this class does it too.
  static void Install();
};
