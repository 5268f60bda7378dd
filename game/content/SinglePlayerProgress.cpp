/*
 * Translates the progress within a level between puzzle values and stored entries.
 * SaveLevelProgress writes the solved cells, bonus words and locks, and the three getters read
 * them back when a level resumes. LevelCompleted goes through SetLevel, which also clears the
 * progress, so cells of one level are not applied to the next. The parse and serialize pairs work
 * on text alone and touch no storage.
 */
#include "game/content/SinglePlayerProgress.h"

#include <charconv>
#include <limits>

#include "game/content/LetterText.h"
#include "game/gameplay/Bootstrap.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"

namespace {

// Empty pieces are kept: "CAT|" gives "CAT" and "", and an empty text gives one empty piece. The
// pieces are views into text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t at = text.find(separator, start);
    pieces.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return pieces;
    start = at + 1;
  }
}

// A decimal 32-bit integer with an optional sign, nothing else.
std::optional<std::int32_t> ParseInt(std::string_view text) {
  // std::from_chars accepts a minus sign but no plus sign, so a leading plus is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Requiring the end of the text rejects trailing characters: "12a" stops after 12 and gives
  // none. A number beyond 32 bits is reported through error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string Join(const std::vector<std::string>& words, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) out += separator;
    out += words[i];
  }
  return out;
}

}  // namespace

CellList SinglePlayerProgress::FoundPositions() { return ParseUncoveredLetters(LS::Get(SKe::FoundPositions)); }

std::optional<InsertionOrderedMap<std::string, std::string>> SinglePlayerProgress::LockedWords() {
  // Stored in the order the locks were set, which the puzzle's lock order depends on.
  return LS::Get(SKe::LockedWords);
}

std::vector<std::string> SinglePlayerProgress::FoundBonusWords() {
  const std::string text = LS::Get(SKe::FoundBonusWords);
  // Without this test, Split would turn the empty text into one empty word.
  if (text.empty()) return {};
  std::vector<std::string> words;
  for (std::string_view piece : Split(text, '|')) words.emplace_back(piece);
  return words;
}

void SinglePlayerProgress::SaveLevelProgress(const CrosswordPuzzle& puzzle) {
  if (!Bootstrap::IsSinglePlayer()) return;
  LS::Set(SKe::FoundPositions, SerializeUncoveredLetters(puzzle.SolvedPositions.Elements()));
  LS::Set(SKe::FoundBonusWords, Join(puzzle.SolvedBonusWords, "|"));
  // The wrapping passes even an empty map as a present value, unlike the none that
  // ResetLevelProgress writes.
  LS::Set(SKe::LockedWords, std::optional(puzzle.LockedWordsUltra));
}

void SinglePlayerProgress::LevelCompleted() {
  const int level = LSh::CurrentLevel();
  // At the largest int the level stays as it is, because adding one would overflow; the progress
  // is cleared all the same.
  SetLevel(level < std::numeric_limits<int>::max() ? level + 1 : level);
}

// Clears the progress even when level equals the stored one, so this also restarts the current
// level.
void SinglePlayerProgress::SetLevel(int level) {
  LS::Set(SKe::Level, level);
  ResetLevelProgress();
}

void SinglePlayerProgress::ResetLevelProgress() {
  LS::Set(SKe::FoundPositions, std::string());
  LS::Set(SKe::LockedWords, std::optional<InsertionOrderedMap<std::string, std::string>>());
  LS::Set(SKe::FoundBonusWords, std::string());
}

CellList SinglePlayerProgress::ParseUncoveredLetters(const std::optional<std::string>& value) {
  if (!value || value->empty()) return {};
  CellList cells;
  for (std::string_view piece : Split(*value, ';')) {
    const auto parts = Split(piece, ',');
    // One bad piece drops the cells already read too, so a damaged text never restores half a
    // board.
    if (parts.size() != 2) return {};
    const auto x = ParseInt(parts[0]);
    const auto y = ParseInt(parts[1]);
    if (!x || !y) return {};
    cells.emplace_back(*x, *y);
  }
  return cells;
}

std::string SinglePlayerProgress::SerializeUncoveredLetters(const CellList& coordinates) {
  std::string out;
  for (std::size_t i = 0; i < coordinates.size(); ++i) {
    if (i > 0) out += ';';
    out += std::to_string(coordinates[i].x) + "," + std::to_string(coordinates[i].y);
  }
  return out;
}

// A word without letters leaves no trace in the text, so it does not come back from
// ParseSecretWords.
std::string SinglePlayerProgress::SerializeSecretWords(
    const std::optional<InsertionOrderedMap<std::string, InsertionOrderedMap<Cell, char32_t>>>& hiddenInfo) {
  if (!hiddenInfo) return {};
  std::string out;
  for (const auto& [word, letters] : *hiddenInfo)
    for (const auto& [cell, letter] : letters)
      out += word + ";" + std::to_string(cell.x) + ";" + std::to_string(cell.y) + ";" + LetterText::ToUtf8(letter) + "|";
  return out;
}

// Unlike ParseUncoveredLetters, this throws std::invalid_argument when a piece has a semicolon but
// is malformed, so callers must be ready for it.
InsertionOrderedMap<std::string, InsertionOrderedMap<Cell, char32_t>> SinglePlayerProgress::ParseSecretWords(
    const std::string& data) {
  InsertionOrderedMap<std::string, InsertionOrderedMap<Cell, char32_t>> words;
  if (data.empty()) return words;
  for (std::string_view piece : Split(data, '|')) {
    // The writer ends each letter with "|", so the last piece is normally empty and has to be
    // skipped. Other pieces without a semicolon are passed over as well.
    if (piece.empty() || piece.find(';') == std::string_view::npos) continue;
    const auto parts = Split(piece, ';');
    if (parts.size() < 4) throw std::invalid_argument("a secret-word letter without its cell");
    const auto x = ParseInt(parts[1]);
    const auto y = ParseInt(parts[2]);
    if (!x || !y) throw std::invalid_argument("a secret-word cell that is not a number");
    const std::u32string letter = LetterText::ToCodePoints(parts[3]);
    if (letter.size() != 1) throw std::invalid_argument("a secret-word letter that is not one letter");
    // The first letter of a word creates its map and later letters join it. If a cell occurs
    // twice, its last letter wins.
    words[std::string(parts[0])].InsertOrAssign(Cell(*x, *y), letter[0]);
  }
  return words;
}
