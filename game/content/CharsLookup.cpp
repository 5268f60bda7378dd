/*
 * Turns letters into one-byte codes and back through fixed tables, one per language in enum order.
 * A code is the letter's position in its table, so reordering, inserting or removing letters
 * changes the meaning of levels already stored. GetChar and Contains read the constant tables
 * directly, while GetByte uses a reverse map that it builds under a lock the first time a language
 * is asked for. The compiler checks the length of the tables and that no letter occurs twice in
 * one.
 */
#include "game/content/CharsLookup.h"

#include <array>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "engine/core/Log.h"
#include "game/content/LetterText.h"

namespace {

// Each table holds the language's letters as its word list spells them. Letters outside a table
// (accents that a language's crosswords fold away, loan letters) never reach a level.
constexpr std::u32string_view kAZ = U"ABCÇDEƏFGĞHXIİJKQLMNOÖPRSŞTUÜVYZ";
// Two entries of kTables use this table, so a change here changes the codes of both languages.
constexpr std::u32string_view kPortuguese = U"ABCÇDEFGHIJLMNOPQRSTUVXZ";
constexpr std::u32string_view kBU = U"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯ";
// Pinyin: the Latin letters, ü and the tone-marked vowels.
constexpr std::u32string_view kCH = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÜĀÁǍÀĒÉĚÈĪÍǏÌŌÓǑÒŪÚǓÙ";
constexpr std::u32string_view kCS = U"AÁBCČDĎEÉĚFGHIÍJKLMNŇOÓPRŘSŠTŤUÚŮVYÝZŽ";
constexpr std::u32string_view kDA = U"ABCDEFGHIJKLMNOPRSTUVXYZÆØÅ";
constexpr std::u32string_view kDE = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ";
// Shared by three entries of kTables; a letter added for one of those languages would be added for
// the others too.
constexpr std::u32string_view kLatin = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::u32string_view kES = U"ABCDEFGHIJLMNÑOPQRSTUVXYZ";
constexpr std::u32string_view kFI = U"ABCDEFGHIJKLMNOPRSTUVYÄÖ";
constexpr std::u32string_view kFR = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÇŒ";
constexpr std::u32string_view kGR = U"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ";
constexpr std::u32string_view kHR = U"ABCČĆDĐEFGHIJKLMNOPRSŠTUVZŽ";
constexpr std::u32string_view kHU = U"AÁBCDEÉFGHIÍJKLMNOÓÖŐPRSTUÚÜŰVYZ";
constexpr std::u32string_view kIT = U"ABCDEFGHILMNOPQRSTUVZ";
// The kana with voiced and half-voiced marks, the small ya/yu/yo/tsu and the small vowels.
constexpr std::u32string_view kJPH =
    U"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"
    U"がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽゃゅょっぁぃぅぇぉ";
constexpr std::u32string_view kJPK =
    U"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン"
    U"ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポャュョッァィゥェォ";
constexpr std::u32string_view kLT = U"AĄBCČDEĘĖFGHIĮYJKLMNOPRSŠTUŲŪVZŽ";
constexpr std::u32string_view kMA = U"ABCDEFGHIJKLMNOPRSTUVWXYZ";
constexpr std::u32string_view kNO = U"ABCDEFGHIJKLMNOPRSTUVYZÆØÅ";
constexpr std::u32string_view kPL = U"AĄBCĆDEĘFGHIJKLŁMNŃOÓPRSŚTUWYZŹŻ";
constexpr std::u32string_view kRO = U"ABCDEFGHIJLMNOPRSTUVXZ";
constexpr std::u32string_view kRU = U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
constexpr std::u32string_view kSE = U"ABCDEFGHIJKLMNOPRSTUVXYZÅÄÖ";
constexpr std::u32string_view kSK = U"AÁÄBCČDĎEÉFGHIÍJKLĹĽMNŇOÓÔPRŔSŠTŤUÚVXYÝZŽ";
constexpr std::u32string_view kSL = U"ABCČDEFGHIJKLMNOPRSŠTUVZŽ";
constexpr std::u32string_view kTR = U"ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ";
constexpr std::u32string_view kUK = U"АБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯ";

// In enum order, AZ .. UK.
constexpr std::array<std::u32string_view, kLanguageCount> kTables = {
    kAZ, kPortuguese, kBU, kCH, kCS, kDA, kDE, kLatin, kES, kFI, kFR, kGR, kHR, kHU, kLatin, kIT,
    kJPH, kJPK, kLT, kMA, kLatin, kNO, kPL, kPortuguese, kRO, kRU, kSE, kSK, kSL, kTR, kUK,
};
// A second record of the table sizes, in the same order as kTables. A letter lost or added by
// accident, or two tables of different length swapped, stops the build. A deliberate change has to
// be made in both places.
constexpr std::array<std::size_t, kLanguageCount> kLengths = {
    32, 24, 30, 47, 38, 27, 29, 26, 25, 24, 28, 24, 27, 32, 26, 21,
    80, 80, 32, 25, 26, 26, 32, 24, 22, 33, 27, 41, 25, 29, 33,
};

constexpr bool LengthsMatch() {
  for (std::size_t i = 0; i < kTables.size(); ++i)
    if (kTables[i].size() != kLengths[i]) return false;
  return true;
}
static_assert(LengthsMatch(), "every letter table has its language's length");

// With a repeated letter the reverse map would keep the later position, and the earlier code would
// not survive a round trip through GetChar and GetByte.
constexpr bool NoRepeats() {
  for (auto table : kTables)
    for (std::size_t i = 0; i < table.size(); ++i)
      for (std::size_t j = i + 1; j < table.size(); ++j)
        if (table[i] == table[j]) return false;
  return true;
}
static_assert(NoRepeats(), "a letter has one code");

using ReverseMap = std::unordered_map<char32_t, std::uint8_t>;

// The reverse maps are built once per language, on first use, from any thread.
struct ReverseMaps {
  // One lock covers the maps of all languages, for building as well as for looking up.
  std::mutex mutex;
  std::array<std::optional<ReverseMap>, kLanguageCount> maps;
};

ReverseMaps& Maps() {
  // Created on the first call, which the language makes safe between threads, so it does not
  // depend on the order in which globals are initialised.
  static ReverseMaps maps;
  return maps;
}

std::string Describe(Language language) { return std::string(EnumName(language)); }

}  // namespace

std::u32string_view CharsLookup::CharsForLanguage(Language language) {
  // As an unsigned number a negative value becomes very large, so the one comparison below catches
  // values on both sides of the enum.
  const auto v = static_cast<std::size_t>(language);
  return v < kTables.size() ? kTables[v] : std::u32string_view{};
}

char32_t CharsLookup::GetChar(Language language, std::uint8_t code) {
  const auto table = CharsForLanguage(language);
  // The last valid code is the length minus one. A language outside the enum has an empty table,
  // so any code throws for it.
  if (code >= table.size())
    throw LetterTableError("letter code " + std::to_string(code) + " is outside the table of " +
                           Describe(language));
  return table[code];
}

std::uint8_t CharsLookup::GetByte(Language language, char32_t letter) {
  const auto v = static_cast<std::size_t>(language);
  // Must come before the map is picked, because v is used as an array index there.
  if (v >= kTables.size()) throw LetterTableError("no letter table for this language");
  auto& maps = Maps();
  std::lock_guard lock(maps.mutex);
  auto& map = maps.maps[v];
  // Remembers whether the map existed before this call. A miss in the very call that builds it
  // throws without logging; later misses are logged and thrown.
  const bool built = map.has_value();
  if (!built) {
    map.emplace();
    const auto table = kTables[v];
    // The longest table has 80 letters, so a position fits in one byte.
    for (std::size_t i = 0; i < table.size(); ++i) (*map)[table[i]] = static_cast<std::uint8_t>(i);
  }
  const auto it = map->find(letter);
  if (it != map->end()) return it->second;
  const std::string message =
      "Language " + Describe(language) + " does not contain letter '" + LetterText::ToUtf8(letter) + "'";
  if (built) engine::Log::Error(message);
  throw LetterTableError(message);
}

bool CharsLookup::Contains(Language language, char32_t letter) {
  // Searches the table from the start, which needs neither the reverse map nor its lock.
  return CharsForLanguage(language).find(letter) != std::u32string_view::npos;
}
