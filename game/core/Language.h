#pragma once
// The 31 game languages. The enumerator name is the language part of storage keys, resource paths,
// remote paths and configuration sheets; the value is what is stored (one byte).
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

enum class Language : std::uint8_t {
  AZ, BR, BU, CH, CS, DA, DE, EN, ES, FI, FR, GR, HR, HU, ID, IT,
  JPH, JPK, LT, MA, NL, NO, PL, PT, RO, RU, SE, SK, SL, TR, UK,
};

inline constexpr int kLanguageCount = 31;

// Every language in value order.
const std::array<Language, kLanguageCount>& AllLanguages();

// The enumerator name ("EN"); the empty text for a value outside the table.
std::string_view EnumName(Language language);

// The language named exactly (case-sensitive, as stored and sent); none for any other text.
std::optional<Language> ParseLanguage(std::string_view name);

// The language with that value, none when the value is outside 0..30.
std::optional<Language> LanguageFromValue(int value);

// The language's own name ("Deutsch", "Русский язык"); none for a value outside the table.
std::optional<std::string_view> NativeLanguageName(Language language);

// The culture whose casing rules texts follow while the language is the stored one ("de", "az-Latn");
// none for a value outside the table.
std::optional<std::string_view> LanguageCulture(Language language);
