/*
 * Works in an order that matters: the wheel's letters are matched to the next unsolved slot first,
 * then cells are lit by the letter count read back from the wheel, and last come locked words
 * whose cells are already solved. Without a wheel the puzzle's own letters stand in for it.
 */
#include "game/gameplay/managers/UltraPuzzleHelper.h"

#include <algorithm>

#include "game/content/CrosswordPuzzle.h"
#include "game/content/LetterText.h"
#include "game/content/SinglePlayerProgress.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/ui/CrosswordBoxView.h"
#include "game/gameplay/ui/CrosswordView.h"
#include "game/gameplay/ui/WheelView.h"

namespace {

// Counts code points, so a two-byte accented letter is one cell; text that fails to decode falls
// back to its byte count.
std::size_t LetterCount(const std::string& word) {
  try {
    return LetterText::ToCodePoints(word).size();
  } catch (const std::exception&) {
    return word.size();
  }
}

}  // namespace

void UltraPuzzleHelper::Configure() {
  const std::shared_ptr<CrosswordPuzzle> puzzle = Bootstrap::Puzzle();
  if (!puzzle || !puzzle->UltraLevel) return;
  const std::optional<std::string> next = puzzle->NextUnsolvedWordKeyUltra();
  if (!next) return;

  WheelView* wheel = WheelView::FindInstance();
  for (const std::string& root : puzzle->UltraLevel->RootWords) {
    if (LetterCount(root) != next->size()) continue;
    const std::size_t wheelCount = wheel ? wheel->letterViews.size() : puzzle->Letters.size();
    // Only the counts are compared: going from a three-letter slot to another three-letter slot
    // leaves the wheel as it is.
    if (wheelCount != next->size()) {
      if (wheel) {
        wheel->Transition(root);
      } else {
        puzzle->Letters = LetterText::ToCodePoints(root);
        if (puzzle->Level) puzzle->Level->letters = puzzle->Letters;
      }
    }
    break;
  }

  const std::size_t n = wheel ? wheel->letterViews.size() : puzzle->Letters.size();
  const auto current = puzzle->GetPositionsForWordLength(n);
  if (CrosswordView* board = CrosswordView::FindInstance()) {
    for (const auto& ref : board->crosswordBoxViews) {
      CrosswordBoxView* box = ref.Get();
      // Solved cells are skipped, so they are neither lit nor dimmed.
      if (!box || puzzle->SolvedPositions.Contains(box->Position)) continue;
      if (current.Contains(box->Position)) {
        box->Enable();
      } else {
        box->Disable();
      }
    }
    if (puzzle->UnsolvedWordCount() == 1) board->LastWord();
  }

  auto& used = puzzle->UltraLevel->SolvedWords;
  for (const auto& [word, key] : puzzle->LockedWordsUltra) {
    // Keeps repeated calls from recording a word twice.
    if (std::find(used.begin(), used.end(), word) != used.end()) continue;
    const auto cells = puzzle->GetPositionsForWord(key);
    if (!cells || !puzzle->IsSolved(*cells)) continue;
    used.push_back(word);
    SinglePlayerProgress::SaveLevelProgress(*puzzle);
  }
}
