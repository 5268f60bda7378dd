/*
 * Translates between the one-byte language value, its code text, and its own name and culture. Two
 * constant tables are indexed by the enumerator's value, so their order is tied to the enumeration
 * in the header. Lookups by value check the range first and return an empty result past the
 * tables, while ParseLanguage goes the other way by searching the name table.
 */
#include "game/core/Language.h"

namespace {
// Entry i names the enumerator with value i: DE is 6 and kNames[6] is "DE". Too few entries would
// still compile and leave empty names at the end.
constexpr std::array<std::string_view, kLanguageCount> kNames = {
    "AZ", "BR", "BU", "CH", "CS", "DA", "DE", "EN", "ES", "FI", "FR", "GR", "HR", "HU", "ID", "IT",
    "JPH", "JPK", "LT", "MA", "NL", "NO", "PL", "PT", "RO", "RU", "SE", "SK", "SL", "TR", "UK",
};

// A culture does not identify a language: JPH and JPK both carry "ja".
struct LanguageInfo {
  std::string_view nativeName;
  std::string_view culture;
};

// By value, as the enumeration.
constexpr std::array<LanguageInfo, kLanguageCount> kInfo = {{
    {"Azərbaycanca", "az-Latn"}, {"Português Brasileiro", "pt-BR"}, {"Български", "bg"},
    {"中文(zhong wen)", "zh-Hans"}, {"Čeština", "cs"}, {"Dansk", "da"}, {"Deutsch", "de"},
    {"English", "en-US"}, {"Español", "es"}, {"Suomi", "fi"}, {"Français", "fr"}, {"Ελληνικά", "el"},
    {"Hrvatski", "hr"}, {"Magyar", "hu"}, {"Indonesia", "id"}, {"Italiano", "it"}, {"にほんご", "ja"},
    {"ニホンゴ", "ja"}, {"Lietuvių", "lt"}, {"Bahasa Melayu", "ms"}, {"Nederlands", "nl"}, {"Norsk", "nn"},
    {"Polski", "pl"}, {"Português", "pt-PT"}, {"Română", "ro"}, {"Русский язык", "ru"}, {"Svenska", "sv"},
    {"Slovenský", "sk"}, {"Slovenščina", "sl"}, {"Türkçe", "tr"}, {"Українська", "uk"},
}};
}  // namespace

const std::array<Language, kLanguageCount>& AllLanguages() {
  // Built once, on the first call; the returned reference stays valid for later callers.
  static const std::array<Language, kLanguageCount> all = [] {
    std::array<Language, kLanguageCount> a{};
    for (int i = 0; i < kLanguageCount; ++i) a[i] = static_cast<Language>(i);
    return a;
  }();
  return all;
}

std::string_view EnumName(Language language) {
  const auto v = static_cast<unsigned>(language);
  if (v < kNames.size()) return kNames[v];
  return {};  // only damaged data holds a value past the table
}

std::optional<Language> ParseLanguage(std::string_view name) {
  for (int i = 0; i < kLanguageCount; ++i)
    if (kNames[i] == name) return static_cast<Language>(i);
  return std::nullopt;
}

std::optional<Language> LanguageFromValue(int value) {
  // Tested while still an int: cast to the one-byte enumeration first, 256 would wrap to 0 and
  // pass as AZ.
  if (value < 0 || value >= kLanguageCount) return std::nullopt;
  return static_cast<Language>(value);
}

std::optional<std::string_view> NativeLanguageName(Language language) {
  const auto v = static_cast<unsigned>(language);
  if (v >= kInfo.size()) return std::nullopt;
  return kInfo[v].nativeName;
}

std::optional<std::string_view> LanguageCulture(Language language) {
  const auto v = static_cast<unsigned>(language);
  if (v >= kInfo.size()) return std::nullopt;
  return kInfo[v].culture;
}
