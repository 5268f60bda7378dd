/*
 * Finds level data and turns it into playable puzzles. Slot levels are JSON text, from a level-set
 * file or the built-in resources, with repeated attempts until one is usable; crossword levels are
 * decoded first by LoadLevel and then passed to CreateCrosswordPuzzle; a mini level is made from a
 * single word. All three builders share the same steps: GetLookup gives each placed word its
 * cells, and GetPositionToLetter then derives the letters from that lookup, so this order is
 * fixed. Words without a place on the board become bonus words.
 */
#include "game/content/CrosswordPuzzleRepository.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/content/LetterText.h"
#include "game/content/LevelLoader.h"
#include "game/content/LevelsetFiles.h"
#include "game/core/Common.h"
#include "game/core/AS.h"
#include "game/storage/LSh.h"

namespace {

// The resource name has no extension: level 5 in English is "LevelData/EN/5".
std::optional<std::string> BuiltInSlotLevel(Language language, int levelId) {
  return engine::Resources::LoadText("LevelData/" + std::string(EnumName(language)) + "/" + std::to_string(levelId));
}

// A missing path, anything but a regular file, and a failed read all give nullopt, so the caller
// can go on to another source. An empty file gives an empty string instead.
std::optional<std::string> ReadTextFile(const std::optional<std::filesystem::path>& path) {
  if (!path) return std::nullopt;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

// The SplitMix64 mixing step: neighbouring inputs give widely different results, and the same
// input gives the same result. Unsigned arithmetic makes the overflow in the products well
// defined.
std::uint64_t SplitMix64(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// The exponent must not exceed 18, the largest power of ten that fits in 64 signed bits. Zero
// gives 1.
std::int64_t Power10(int exponent) {
  std::int64_t v = 1;
  for (int i = 0; i < exponent; ++i) v *= 10;
  return v;
}

std::size_t Letters(const std::string& word) { return LetterText::Length(word); }

// Lays a usable slot level out as a puzzle.
std::shared_ptr<CrosswordPuzzle> BuildSlotPuzzle(UltraLevel parsed, Language language) {
  // CreateUltraLevel comes here only when UnusableReason reports nothing. The code below relies on
  // that: it reads Structure, the WordLengths of each line, their first entry and the first root
  // word without checks.
  auto ultra = std::make_shared<UltraLevel>(std::move(parsed));
  // The shortest root word ends up in front and is the one handed to Level below. Among equally
  // long ones the first in the file wins.
  std::stable_sort(ultra->RootWords.begin(), ultra->RootWords.end(),
                   [](const std::string& a, const std::string& b) { return Letters(a) < Letters(b); });
  auto& lines = ultra->Structure->Lines;
  std::vector<std::pair<std::int32_t, std::size_t>> order;  // first length, file position
  // The lengths are copied out before the lines are moved, so the sort never reads a line that has
  // been moved from.
  for (std::size_t i = 0; i < lines.size(); ++i) order.emplace_back(lines[i].WordLengths->front(), i);
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<LevelLine> sorted;
  sorted.reserve(lines.size());
  for (const auto& entry : order) sorted.push_back(std::move(lines[entry.second]));
  lines = std::move(sorted);

  std::int32_t width = 0;
  for (const LevelLine& line : lines) {
    // Starting at -1 cancels the gap counted after the last slot: lengths 3 and 4 give -1 + 4 + 5
    // = 8, which is 3 cells, a gap and 4 cells.
    std::int32_t row = -1;
    for (std::int32_t length : *line.WordLengths) row += length + 1;
    width = std::max(width, row);
  }
  auto level = std::make_shared<Level>(language, std::string_view(ultra->RootWords.front()), width,
                                       static_cast<std::int32_t>(lines.size()));
  for (std::size_t r = 0; r < lines.size(); ++r) {
    std::int32_t c = 0;
    for (std::int32_t length : *lines[r].WordLengths) {
      // A slot of 4 cells in row 2 from column 5 gets 1000 + 20 + 5 = 1025. The key stands in for
      // the word, so it needs as many digits as the slot has cells.
      const std::int64_t key = Power10(length - 1) + 10 * static_cast<std::int64_t>(r) + c;
      level->Add(Word(std::to_string(key), Direction::Horizontal, c, static_cast<std::int32_t>(r), language));
      // The extra 1 leaves an empty column between neighbouring slots.
      c += length + 1;
    }
  }

  auto puzzle = std::make_shared<CrosswordPuzzle>();
  puzzle->Lookup = CrosswordPuzzleRepository::GetLookup(level->words);
  // Until a word is written, the letters on the board are the digits of the slot keys.
  puzzle->PositionToLetter = CrosswordPuzzleRepository::GetPositionToLetter(puzzle->Lookup);
  puzzle->LevelHash = CrosswordPuzzleRepository::GetLevelHash(*level);
  puzzle->UltraLevel = std::move(ultra);
  puzzle->Letters = level->letters;
  puzzle->Dimensions = Cell(level->Width, level->Height);
  puzzle->BonusWords = CrosswordPuzzleRepository::GetBonusWords(level->words);
  // Moved last, because the lines above still read from level.
  puzzle->Level = std::move(level);
  return puzzle;
}

// The whole text must be a number in int range; "12a", an empty piece and an overflow throw. A
// leading minus is accepted.
int ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty())
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a number");
  return value;
}

// Keeps empty pieces, so "a**b" split at '*' gives "a", "" and "b", and empty text gives one empty
// piece. The pieces are views into text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t at = text.find(separator, start);
    pieces.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return pieces;
    start = at + 1;
  }
}

}  // namespace

int CrosswordPuzzleRepository::FallbackSlotLevel(Language language, int levelId, int draw) {
  // Packs the inputs into separate bit ranges: the draw in the lowest 16 bits, the level in the
  // next 32, the language above. The cast to 32 unsigned bits keeps a negative level out of the
  // language's bits. The result depends on nothing else, so the same level and draw lead to the
  // same fallback again.
  const std::uint64_t seed = static_cast<std::uint64_t>(language) << 48 ^
                             static_cast<std::uint64_t>(static_cast<std::uint32_t>(levelId)) << 16 ^
                             static_cast<std::uint64_t>(static_cast<std::uint16_t>(draw));
  const int span = kFallbackLast - kFallbackFirst + 1;
  return kFallbackFirst + static_cast<int>(SplitMix64(seed) % static_cast<std::uint64_t>(span));
}

// Each failed attempt switches the source. Starting with both flags false, the first attempt reads
// the level set, the second the built-in level, the third a fallback level; after that, built-in
// and fallback alternate. The increasing draw number gives each fallback a new seed, and after the
// last attempt the method throws.
std::shared_ptr<CrosswordPuzzle> CrosswordPuzzleRepository::CreateUltraLevel(Language language, int levelId,
                                                                             bool forceRandom, bool forceLocal) {
  int draws = 0;
  for (int attempt = 0; attempt < kMaxSlotLevelAttempts; ++attempt) {
    const Language stored = LSh::Language();
    const auto levelset = LevelsetFiles::StoredLevelsetName();
    std::optional<std::string> text;
    std::string source;
    if (!levelset || forceLocal) {
      text = BuiltInSlotLevel(stored, levelId);
      source = "built-in level " + std::to_string(levelId);
    } else {
      // The file is looked up under the language argument, whereas built-in levels and the
      // finished puzzle use the stored language.
      text = ReadTextFile(LevelsetFiles::LevelFile(language, *levelset, levelId));
      source = "level-set file " + std::to_string(levelId);
      if (!text) {
        text = BuiltInSlotLevel(stored, levelId);
        source = "built-in level " + std::to_string(levelId);
      }
    }
    // A missing level up to kLastOwnSlotLevel is not replaced here at once; it is reported as
    // missing and reaches a fallback through forceRandom on a later attempt.
    if ((!text && levelId > kLastOwnSlotLevel) || forceRandom) {
      const int fallback = FallbackSlotLevel(stored, levelId, draws++);
      text = BuiltInSlotLevel(stored, fallback);
      source = "built-in level " + std::to_string(fallback);
    }

    std::optional<UltraLevel> parsed = text ? UltraLevel::FromJson(*text) : std::nullopt;
    std::optional<std::string> unusable;
    if (!text)
      unusable = "missing";
    else if (!parsed)
      unusable = "not a slot level";
    else
      unusable = parsed->UnusableReason();
    // Moving out of parsed is fine because the loop ends here; the puzzle takes over the level.
    if (!unusable) return BuildSlotPuzzle(std::move(*parsed), stored);

    engine::Log::Warning("slot level {} of {}: {} is unusable ({})", levelId, EnumName(stored), source, *unusable);
    if (forceLocal) {
      forceRandom = true;
      forceLocal = false;
    } else {
      forceLocal = true;
      forceRandom = false;
    }
  }
  throw std::runtime_error("no usable slot level for level " + std::to_string(levelId) + " after " +
                           std::to_string(kMaxSlotLevelAttempts) + " attempts");
}

// Copies what it needs, so level may be destroyed afterwards. Malformed extra scores make the
// whole call throw.
std::shared_ptr<CrosswordPuzzle> CrosswordPuzzleRepository::CreateCrosswordPuzzle(
    const Level& level, const std::optional<std::string>& extraScores) {
  auto puzzle = std::make_shared<CrosswordPuzzle>();
  puzzle->Lookup = GetLookup(level.words);
  puzzle->PositionToLetter = GetPositionToLetter(puzzle->Lookup);
  puzzle->LevelHash = GetLevelHash(level);
  puzzle->Letters = level.letters;
  puzzle->Dimensions = Cell(level.Width, level.Height);
  puzzle->BonusWords = GetBonusWords(level.words);
  puzzle->ExtraScores = ParseExtraScores(extraScores);
  return puzzle;
}

// The text is both the source of the wheel and the only answer, on a board one row high: "HELLO"
// gives 5 by 1. BonusWords stays empty because the single word is placed.
std::shared_ptr<CrosswordPuzzle> CrosswordPuzzleRepository::CreateMiniLevel(const std::string& text) {
  const Language language = LSh::Language();
  auto level = std::make_shared<Level>(language, std::string_view(text),
                                       static_cast<std::int32_t>(LetterText::Length(text)), 1);
  level->Add(Word(text, Direction::Horizontal, 0, 0, language));
  auto puzzle = std::make_shared<CrosswordPuzzle>();
  puzzle->Lookup = GetLookup(level->words);
  puzzle->PositionToLetter = GetPositionToLetter(puzzle->Lookup);
  puzzle->LevelHash = GetLevelHash(*level);
  puzzle->Letters = level->letters;
  puzzle->Dimensions = Cell(level->Width, level->Height);
  puzzle->Level = std::move(level);
  return puzzle;
}

// Index 2000 is still an ordinary level; 2001 is the first to go to TryGetNextLevel. Below that,
// the level set comes first and the built-in level is used when it yields none.
Level CrosswordPuzzleRepository::LoadLevel(int levelIndex) {
  const Language lang = AS::Language;
  if (levelIndex > 2000) return TryGetNextLevel(lang, levelIndex);
  if (auto level = TryGetFromLevelset(levelIndex, lang, std::nullopt)) return std::move(*level);
  return LevelLoader::LoadLevel(lang, levelIndex);
}

// Files are numbered from the index minus 2000, so index 2005 reads file 5. If there is no usable
// file, a random built-in level is loaded, and repeated calls with one index can then return
// different levels.
Level CrosswordPuzzleRepository::TryGetNextLevel(Language lang, int levelIndex) {
  if (const auto path = LevelsetFiles::LevelFile(lang, LevelsetFiles::kNextLevels, levelIndex - 2000)) {
    if (auto level = LevelLoader::FromFile(lang, *path, LevelsetFiles::kNextLevels)) return std::move(*level);
  }
  return LevelLoader::LoadLevel(lang, Common::Random().Next(700, 1400));
}

// A missing or empty name means the stored level set. Without either, or when the file gives no
// level, the result is nullopt.
std::optional<Level> CrosswordPuzzleRepository::TryGetFromLevelset(int levelIndex, Language lang,
                                                                   const std::optional<std::string>& levelsetName) {
  std::optional<std::string> name = levelsetName && !levelsetName->empty() ? levelsetName : LevelsetFiles::StoredLevelsetName();
  if (!name) return std::nullopt;
  const auto path = LevelsetFiles::LevelFile(lang, *name, levelIndex);
  if (!path) return std::nullopt;  // a name that cannot be a folder counts as no level set
  return LevelLoader::FromFile(lang, *path, *name);
}

// Tests the file of the current level, not the folder. Above 2000 the given name is ignored and
// the next-levels folder is checked. A file system error counts as not existing.
bool CrosswordPuzzleRepository::LevelsetLevelExists(const std::string& levelsetName) {
  const int n = LSh::CurrentLevel();
  const auto path = n <= 2000 ? LevelsetFiles::LevelFile(AS::Language, levelsetName, n)
                              : LevelsetFiles::LevelFile(AS::Language, LevelsetFiles::kNextLevels, n - 2000);
  std::error_code ec;
  return path && std::filesystem::exists(*path, ec);
}

Level CrosswordPuzzleRepository::FromBase64(std::string_view levelBinary, Language lang) {
  return LevelLoader::FromBase64(levelBinary, lang);
}

// Steps right for a horizontal word and down otherwise: three letters from (2,1) across give
// (2,1), (3,1), (4,1). If a word is placed twice, the later cells replace the earlier ones.
WordLookup CrosswordPuzzleRepository::GetLookup(const std::vector<Word>& levelWords) {
  WordLookup lookup;
  for (const Word& word : levelWords) {
    if (!word.IsPlaced()) continue;
    const std::size_t length = word.Length();
    CellList cells;
    cells.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
      const auto step = static_cast<std::int32_t>(i);
      cells.push_back(word.Direction == Direction::Horizontal ? Cell(word.X + step, word.Y) : Cell(word.X, word.Y + step));
    }
    lookup.InsertOrAssign(word.Value, std::move(cells));
  }
  return lookup;
}

// Where words cross, the later word writes the shared cell.
InsertionOrderedMap<Cell, char32_t> CrosswordPuzzleRepository::GetPositionToLetter(const WordLookup& lookup) {
  InsertionOrderedMap<Cell, char32_t> letters;
  for (const auto& [word, cells] : lookup) {
    const std::u32string codePoints = LetterText::ToCodePoints(word);
    for (std::size_t i = 0; i < cells.size() && i < codePoints.size(); ++i) letters.InsertOrAssign(cells[i], codePoints[i]);
  }
  return letters;
}

std::vector<std::string> CrosswordPuzzleRepository::GetBonusWords(const std::vector<Word>& levelWords) {
  std::vector<std::string> bonus;
  for (const Word& word : levelWords)
    if (!word.IsPlaced() && !word.Value.empty()) bonus.push_back(word.Value);
  return bonus;
}

std::string CrosswordPuzzleRepository::GetLevelHash(const Level& level) {
  try {
    return Common::CalculateMd5Hash(std::span<const std::uint8_t>(level.ByteArray));
  } catch (const std::exception& e) {
    engine::Log::Error("level hash: {}", e.what());
    // Logged and passed on, so no puzzle is built without its hash.
    throw;
  }
}

// Reads entries of the form score$x-y joined by '*': "5$2-3*10$0-1" gives 5 points at (2,3) and 10
// at (0,1). A trailing '*' leaves an empty entry, which throws. If a cell is listed twice, the
// last score counts.
InsertionOrderedMap<Cell, std::int32_t> CrosswordPuzzleRepository::ParseExtraScores(
    const std::optional<std::string>& extraScores) {
  InsertionOrderedMap<Cell, std::int32_t> scores;
  if (!extraScores || extraScores->empty()) return scores;
  for (std::string_view piece : Split(*extraScores, '*')) {
    const auto parts = Split(piece, '$');
    if (parts.size() < 2) throw std::invalid_argument("an extra score without a cell");
    const auto xy = Split(parts[1], '-');
    if (xy.size() < 2) throw std::invalid_argument("an extra-score cell without a row");
    scores.InsertOrAssign(Cell(ParseInt(xy[0]), ParseInt(xy[1])), ParseInt(parts[0]));
  }
  return scores;
}
