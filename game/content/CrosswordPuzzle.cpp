/*
 * Judges typed words and records progress as solved cells: a placed word has no flag of its own
 * and counts as solved once all its cells are. For a crossword, Solve tries the placed words, then
 * the secret words, then the bonus words. For a slot level, SolveSlotWord checks the word against
 * the lowest open slot and its lock, then SetAndSolvePositionsForWordUltra writes the letters and
 * hands the slot key to Solve. Both paths meet in SolvedPositions, and queries such as
 * UnsolvedWords work out their answer from it and Lookup on each call.
 */
#include "game/content/CrosswordPuzzle.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "game/content/LetterText.h"
#include "game/content/SearchSecretWord.h"
#include "game/core/Common.h"
#include "game/core/EnumerableExtensions.h"

namespace {

// Accepts only text that is a number from end to end: "12a" stops early, and an empty or
// overflowing key sets the error, so all three throw.
std::int64_t SlotKeyValue(const std::string& key) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
  if (error != std::errc() || end != key.data() + key.size() || key.empty())
    throw std::invalid_argument("\"" + key + "\" is not a slot key");
  return value;
}

}  // namespace

// --- Judging ---

SolveWordResult CrosswordPuzzle::Solve(const std::string& word) {
  // A placed word whose cells were all opened by crossing words or SolvePosition is a Duplicate
  // here, even if it was never typed.
  if (const CellList* cells = Lookup.Find(word)) {
    if (IsSolved(*cells)) return SolveWordResult::Duplicate;
    return SolveCrossword(*cells);
  }
  // Has to come before the bonus checks: a secret word found below also sits in SolvedBonusWords
  // and would otherwise be reported as BonuswordDuplicate.
  if (SolvedSecretWords.Contains(word)) return SolveWordResult::SecretWordDuplicate;
  if (!IsBonusWord(word)) return SolveWordResult::NotExist;
  if (IsSolvedBonusWord(word)) return SolveWordResult::BonuswordDuplicate;
  // Recorded before the search, so a word that turns out to be secret counts among the solved
  // bonus words too.
  SolvedBonusWords.push_back(word);
  const auto placement = SearchSecretWord::Execute(word, Lookup);
  if (!placement) return SolveWordResult::Bonusword;
  const std::u32string letters = LetterText::ToCodePoints(word);
  for (std::size_t i = 0; i < letters.size() && i < placement->size(); ++i)
    SolveSecretLetter(word, (*placement)[i], letters[i]);
  return SolveWordResult::SecretWord;
}

// Opening these cells can also complete crossing words, since solved state belongs to cells and
// not to words.
SolveWordResult CrosswordPuzzle::SolveCrossword(const CellList& positions) {
  for (const Cell& cell : positions) SolvedPositions.Add(cell);
  return SolveWordResult::Added;
}

void CrosswordPuzzle::SolvePosition(Cell position) { SolvedPositions.Add(position); }

void CrosswordPuzzle::SolveSecretLetter(const std::string& word, Cell position, char32_t letter) {
  SolvedSecretWords[word].InsertOrAssign(position, letter);
  SolvedSecretPositions.Add(position);
  SolvedSecretLetters.InsertOrAssign(position, letter);
  // Where a secret word runs over cells of placed words, those cells become solved as well. Its
  // other cells stay out of SolvedPositions and are known only through the secret collections.
  if (PositionToLetter.Contains(position)) SolvePosition(position);
}

// --- The slot rule ---

SolveWordResult CrosswordPuzzle::SolveSlotWord(const std::string& word,
                                              const std::function<bool(const std::string&)>& isWord) {
  // Compares with the words used so far in the whole level, so one word cannot fill two slots.
  // Without an UltraLevel the test is skipped.
  if (UltraLevel && std::find(UltraLevel->SolvedWords.begin(), UltraLevel->SolvedWords.end(), word) !=
                        UltraLevel->SolvedWords.end())
    return SolveWordResult::Duplicate;
  const auto next = NextUnsolvedWordKeyUltra();
  if (!next) return SolveWordResult::NotExist;
  std::size_t length;
  try {
    length = LetterText::Length(word);
  } catch (const std::invalid_argument&) {
    return SolveWordResult::NotExist;
  }
  // A slot key has one digit per cell, so its text length is the slot's length: key 1025 takes a
  // four-letter word.
  if (length != next->size()) return SolveWordResult::NotExist;
  // A lock on the next slot admits just the locked word; a lock with empty text restricts nothing.
  const auto lock = NextWordLock();
  if (lock && !lock->empty() && *lock != word) return SolveWordResult::NotExist;
  // A word another unsolved slot is locked to stays that slot's: taken here, it would leave that
  // slot waiting for a used word for ever.
  if (!lock) {
    if (const std::string* slot = LockedWordsUltra.Find(word); slot && *slot != *next && !IsSolved(*slot))
      return SolveWordResult::NotExist;
  }
  // An empty isWord rejects the word, because calling an empty std::function would throw.
  if (!isWord || !isWord(word)) return SolveWordResult::NotExist;
  SetAndSolvePositionsForWordUltra(word);
  return SolveWordResult::Added;
}

// Sorts by number because text order differs: 110 comes before 1000, yet "1000" sorts before "110"
// as text. As the digit count is the slot's length, shorter slots are filled before longer ones.
// The pointers refer to keys inside Lookup, which must not change while they are in use.
std::optional<std::string> CrosswordPuzzle::NextUnsolvedWordKeyUltra() const {
  std::vector<std::pair<std::int64_t, const std::string*>> keys;
  keys.reserve(Lookup.size());
  for (const auto& [key, cells] : Lookup) keys.emplace_back(SlotKeyValue(key), &key);
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [value, key] : keys)
    if (!IsSolved(*key)) return *key;
  return std::nullopt;
}

// Searches the locks backwards, from slot key to word. If several words are locked to the slot,
// the one inserted first is returned.
std::optional<std::string> CrosswordPuzzle::NextWordLock() const {
  const auto next = NextUnsolvedWordKeyUltra();
  if (!next || next->empty()) return std::nullopt;
  for (const auto& [word, key] : LockedWordsUltra)
    if (key == *next) return word;
  return std::nullopt;
}

// The slot key is the first argument, while LockedWordsUltra maps the other way, from word to key.
// Locking a word a second time therefore moves it to the new slot.
void CrosswordPuzzle::AddWordLock(const std::string& nextWordKey, const std::string& toBeLocked) {
  LockedWordsUltra.InsertOrAssign(toBeLocked, nextWordKey);
  UpdateLetterToPosition();
}

// Restores letters only: SolvedPositions is not touched, so a slot with a restored lock stays open
// until its cells are solved.
void CrosswordPuzzle::SetLockedWords(const InsertionOrderedMap<std::string, std::string>& lockedWords) {
  LockedWordsUltra = lockedWords;
  UpdateLetterToPosition();
}

void CrosswordPuzzle::UpdateLetterToPosition() {
  for (const auto& [word, key] : LockedWordsUltra) {
    const CellList* cells = Lookup.Find(key);
    if (!cells) continue;  // a lock saved for another layout
    std::u32string letters;
    try {
      letters = LetterText::ToCodePoints(word);
    } catch (const std::invalid_argument&) {
      // A word that cannot be split into code points is passed over, so the remaining locks still
      // get their letters.
      continue;
    }
    const std::size_t count = std::min(letters.size(), cells->size());
    // Overwrites what the cell held, which at first is a digit of its slot key: CAT locked to 110
    // turns 1, 1, 0 into C, A, T.
    for (std::size_t i = 0; i < count; ++i) PositionToLetter.InsertOrAssign((*cells)[i], letters[i]);
  }
}

// The key is fetched before anything changes, so the throw leaves the puzzle as it was. Solve
// receives the slot key and not the word, because Lookup is keyed by slot.
void CrosswordPuzzle::SetAndSolvePositionsForWordUltra(const std::string& word) {
  const auto key = NextUnsolvedWordKeyUltra();
  if (!key) throw std::logic_error("no open slot to fill");
  if (UltraLevel) UltraLevel->SolvedWords.push_back(word);
  LockedWordsUltra.InsertOrAssign(word, *key);
  UpdateLetterToPosition();
  Solve(*key);
}

// Goes from word to slot key to cells. A word without a lock and a lock whose slot is not on this
// board both give nullopt.
std::optional<CellList> CrosswordPuzzle::GetPositionsForWordUltra(const std::string& word) const {
  const std::string* key = LockedWordsUltra.Find(word);
  if (!key) return std::nullopt;
  return GetPositionsForWord(*key);
}

// --- Queries ---

bool CrosswordPuzzle::IsSolved(const CellList& positions) const {
  // An empty cell list counts as solved, since all_of holds for an empty range.
  return std::all_of(positions.begin(), positions.end(), [&](const Cell& c) { return SolvedPositions.Contains(c); });
}

// False covers both an open word and one that is not placed at all.
bool CrosswordPuzzle::IsSolved(const std::string& word) const {
  const CellList* cells = Lookup.Find(word);
  return cells && IsSolved(*cells);
}

// Comparing counts would not do, because SolvePosition accepts a cell that no placed word covers.
// A board without cells counts as completed.
bool CrosswordPuzzle::IsPuzzleCompleted() const {
  for (const auto& [cell, letter] : PositionToLetter)
    if (!SolvedPositions.Contains(cell)) return false;
  return true;
}

InsertionOrderedSet<std::string> CrosswordPuzzle::SolvedWords() const {
  InsertionOrderedSet<std::string> solved;
  for (const auto& [word, cells] : Lookup)
    if (IsSolved(cells)) solved.Add(word);
  return solved;
}

std::optional<CellList> CrosswordPuzzle::GetPositionsForWord(const std::string& word) const {
  const CellList* cells = Lookup.Find(word);
  if (!cells) return std::nullopt;
  return *cells;
}

std::vector<std::string> CrosswordPuzzle::GetWordFromPosition(Cell pos) const {
  std::vector<std::string> words;
  for (const auto& [word, cells] : Lookup)
    if (std::find(cells.begin(), cells.end(), pos) != cells.end()) words.push_back(word);
  return words;
}

// A cell where two words of this length cross is returned once.
InsertionOrderedSet<Cell> CrosswordPuzzle::GetPositionsForWordLength(std::size_t length) const {
  InsertionOrderedSet<Cell> result;
  for (const auto& [word, cells] : Lookup) {
    std::size_t wordLength;
    try {
      wordLength = LetterText::Length(word);
    } catch (const std::invalid_argument&) {
      continue;
    }
    if (wordLength != length) continue;
    for (const Cell& c : cells) result.Add(c);
  }
  return result;
}

// In a slot puzzle a cell that has not been filled returns a digit of its slot key, not a space.
char32_t CrosswordPuzzle::GetLetterAtPosition(Cell position) const {
  if (const char32_t* letter = PositionToLetter.Find(position)) return *letter;
  if (const char32_t* letter = SolvedSecretLetters.Find(position)) return *letter;
  return U' ';
}

CellList CrosswordPuzzle::GetAllPositions() const { return PositionToLetter.Keys(); }

InsertionOrderedSet<Cell> CrosswordPuzzle::GetAllPositionsAsSet() const {
  InsertionOrderedSet<Cell> all;
  for (const auto& [cell, letter] : PositionToLetter) all.Add(cell);
  return all;
}

int CrosswordPuzzle::PositionCount() const { return static_cast<int>(PositionToLetter.size()); }

std::vector<std::string> CrosswordPuzzle::AllWords() const { return Lookup.Keys(); }

std::vector<std::string> CrosswordPuzzle::UnsolvedWords() const {
  std::vector<std::string> words;
  for (const auto& [word, cells] : Lookup)
    if (!IsSolved(cells)) words.push_back(word);
  return words;
}

int CrosswordPuzzle::UnsolvedWordCount() const { return static_cast<int>(UnsolvedWords().size()); }

std::optional<std::string> CrosswordPuzzle::NextUnsolvedWord() const {
  for (const auto& [word, cells] : Lookup)
    if (!IsSolved(cells)) return word;
  return std::nullopt;
}

// Gives every placed word a random sort key and takes the first unsolved one, so the unsolved
// words are equally likely. One number is drawn per placed word, solved ones included, so the
// count of draws does not depend on progress.
std::optional<std::string> CrosswordPuzzle::NextUnsolvedWordRandom() const {
  std::vector<std::pair<double, const std::pair<std::string, CellList>*>> order;
  order.reserve(Lookup.size());
  for (const auto& entry : Lookup) order.emplace_back(Common::Random().NextDouble(), &entry);
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [sortKey, entry] : order)
    if (!IsSolved(entry->second)) return entry->first;
  return std::nullopt;
}

// True once a placed word, solved or not, lies wholly inside the given cells; their order and
// extra cells do not matter.
bool CrosswordPuzzle::ContainsWordSolution(const CellList& positions) const {
  for (const auto& [word, cells] : Lookup) {
    const bool inside = std::all_of(cells.begin(), cells.end(), [&](const Cell& c) {
      return std::find(positions.begin(), positions.end(), c) != positions.end();
    });
    if (inside) return true;
  }
  return false;
}

bool CrosswordPuzzle::HasSolvedLetters() const { return !SolvedPositions.empty(); }

// The cells come in the order their letters were recorded, which is letter order when Solve
// recorded them.
std::optional<CellList> CrosswordPuzzle::GetPositionsForSecretWord(const std::string& word) const {
  const auto* letters = SolvedSecretWords.Find(word);
  if (!letters) return std::nullopt;
  return letters->Keys();
}

CellList CrosswordPuzzle::UnsolvedPositions() const {
  CellList cells;
  for (const auto& [cell, letter] : PositionToLetter)
    if (!SolvedPositions.Contains(cell)) cells.push_back(cell);
  return cells;
}

CellList CrosswordPuzzle::GetLetterPositions(char32_t letter) const {
  CellList cells;
  for (const auto& [cell, l] : PositionToLetter)
    if (l == letter) cells.push_back(cell);
  return cells;
}

// Reads the letters of the open board cells and does not consult Letters. A letter needed in two
// cells appears once.
std::vector<char32_t> CrosswordPuzzle::GetUnsolvedWheelLetters() const {
  InsertionOrderedSet<char32_t> letters;
  for (const auto& [cell, letter] : PositionToLetter)
    if (!SolvedPositions.Contains(cell)) letters.Add(letter);
  return letters.Elements();
}

std::int32_t CrosswordPuzzle::GetExtraScore(Cell position) const {
  if (!ExtraScores) return 0;
  const std::int32_t* score = ExtraScores->Find(position);
  return score ? *score : 0;
}

std::optional<std::string> CrosswordPuzzle::NextUnsolvedWordRandomWeighted() const {
  std::vector<std::pair<std::string, int>> unsolved;
  for (const auto& [word, cells] : Lookup) {
    const int open = static_cast<int>(std::count_if(cells.begin(), cells.end(),
                                                    [&](const Cell& c) { return !SolvedPositions.Contains(c); }));
    if (open > 0) unsolved.emplace_back(word, open);
  }
  if (unsolved.empty()) return std::nullopt;
  return EnumerableExtensions::RandomElementByWeight(unsolved, [](const auto& entry) {
           // Words closer to completion weigh more: 1 open cell gives 4*5*5 = 100, 2 give 64, 3
           // give 36, 4 give 16, and 5 or more give 4. Without the cap, 6 open cells would weigh 0
           // and larger counts would rise again.
           const int w = 6 - std::min(5, entry.second);
           return 4 * w * w;
         }).first;
}

// Returns the smallest number of open cells among the unsolved words: words with 3 and 2 open give
// 2. Solved words are left out because their 0 would win; a result of 0 means no word is open.
int CrosswordPuzzle::MinPossiblePoints() const {
  int best = 0;
  bool any = false;
  for (const auto& [word, cells] : Lookup) {
    const int open = static_cast<int>(std::count_if(cells.begin(), cells.end(),
                                                    [&](const Cell& c) { return !SolvedPositions.Contains(c); }));
    if (open == 0) continue;
    best = any ? std::min(best, open) : open;
    any = true;
  }
  return best;
}

// Replaces word with an unsolved placed candidate that begins or ends with it, provided the
// remainder has no wheel letter. With wheel CAB, typed "CAB" becomes "CAB-X", but not "CABBA",
// whose rest "BA" can be typed. If no candidate fits, word stays as it is.
void CrosswordPuzzle::GetUnwriteableWord(std::string& word) const {
  for (const std::string& candidate : UnwritaebleWords) {
    const bool starts = candidate.starts_with(word);
    const bool ends = candidate.ends_with(word);
    if (!starts && !ends) continue;
    if (!Lookup.Contains(candidate) || IsSolved(candidate)) continue;
    std::string rest = candidate;
    // A word that is both prefix and suffix of the candidate is cut from the front.
    rest.erase(starts ? 0 : rest.size() - word.size(), word.size());
    std::u32string restLetters;
    try {
      restLetters = LetterText::ToCodePoints(rest);
    } catch (const std::invalid_argument&) {
      continue;
    }
    const bool usesWheel = std::any_of(restLetters.begin(), restLetters.end(),
                                       [&](char32_t c) { return Letters.find(c) != std::u32string::npos; });
    if (usesWheel) continue;
    word = candidate;
    return;
  }
}

// The argument is in-out: GetUnwriteableWord may replace it with a longer word, and the verdict
// then applies to that word.
SolveWordResult CrosswordPuzzle::GetPossibleSolution(std::string& word) const {
  GetUnwriteableWord(word);
  if (Lookup.Contains(word)) return IsSolved(word) ? SolveWordResult::Duplicate : SolveWordResult::Added;
  if (!IsBonusWord(word)) return SolveWordResult::NotExist;
  if (SolvedSecretWords.Contains(word)) return SolveWordResult::SecretWordDuplicate;
  if (IsSolvedBonusWord(word)) return SolveWordResult::BonuswordDuplicate;
  if (SearchSecretWord::Execute(word, Lookup)) return SolveWordResult::SecretWord;
  return SolveWordResult::Bonusword;
}

bool CrosswordPuzzle::IsBonusWord(const std::string& word) const {
  return std::find(BonusWords.begin(), BonusWords.end(), word) != BonusWords.end();
}

bool CrosswordPuzzle::IsSolvedBonusWord(const std::string& word) const {
  return std::find(SolvedBonusWords.begin(), SolvedBonusWords.end(), word) != SolvedBonusWords.end();
}
