/*
 * Solves submitted words against the puzzle and stages the outcome: preview, sounds, statistics,
 * flying letters and the highlight of solved words. SolveTheWord picks the slot rules for single
 * play and the plain rules otherwise. An added word starts two routines side by side, one that
 * creates the tiles cell by cell and one that waits for those tiles and then highlights the word.
 * Words enter solvedWords when added and animatedWords when queued for the highlight, and Restart
 * empties both for a new run.
 */
#include "game/gameplay/managers/SolutionManager.h"

#include "game/economy/PiggyBankService.h"
#include "game/gameplay/powerups/BonusWords.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Waits.h"
#include "game/content/AllWordsService.h"
#include "game/content/LetterText.h"
#include "game/core/AudioService.h"
#include "game/core/DescriptiveError.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameBroker.h"
#include "game/gameplay/managers/UltraPuzzleHelper.h"
#include "game/gameplay/ui/CrosswordBoxView.h"
#include "game/gameplay/ui/CrosswordLetterView.h"
#include "game/gameplay/ui/CrosswordView.h"
#include "game/gameplay/ui/SelectedWordView.h"
#include "game/tracking/GameplayStats.h"
#include "game/tracking/GameplayStatsKeys.h"

engine::Event<> SolutionManager::WordFound;

namespace {

// The event is static, so its listeners would otherwise survive a process reset.
const bool kResetHooked = engine::OnProcessReset([] { SolutionManager::WordFound.RemoveAll(); });

void Play(AudioId id) {
  if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(id);
}

bool IsDictionaryWord(const std::string& word) {
  // Without a word service no word counts as a dictionary word.
  AllWordsService* words = AllWordsService::Exists() ? AllWordsService::Instance() : AllWordsService::FindInstance();
  return words && words->IsWord(word);
}

// Cells holding one of these characters get no tile in SolvePosition.
bool IsBlank(char32_t letter) {
  return letter == U'\0' || letter == U' ' || letter == U'\t' || letter == U'\n' || letter == U'\r' ||
         letter == U'\u00A0';
}

}  // namespace

std::vector<engine::Vector2> SolutionManager::StartPoints() const {
  // A copy: a new drag clears the preview's points before the letters set off.
  if (auto* preview = selectedWordView.Get()) return preview->LetterPositions;
  return {};
}

SolveWordResult SolutionManager::SolveTheWord(const std::shared_ptr<CrosswordPuzzle>& puzzle, const std::string& word,
                                              engine::Color color) {
  lastWord = word;
  if (!puzzle) return SolveWordResult::NotExist;
  // Single play looks words up by slot, which also needs the matching Ultra position lookups
  // further on.
  if (Bootstrap::IsSinglePlayer()) return SolveUltra(puzzle, word, color);
  const SolveWordResult result = puzzle->Solve(word);
  React(puzzle, word, result, color);
  return result;
}

SolveWordResult SolutionManager::SolveUltra(const std::shared_ptr<CrosswordPuzzle>& puzzle, const std::string& word,
                                            engine::Color color) {
  SolveWordResult result = SolveWordResult::NotExist;
  try {
    result = puzzle->SolveSlotWord(word, IsDictionaryWord);
  } catch (const std::exception&) {
    DescriptiveError::Log(std::current_exception(), "SolutionManager.SolveUltra");
    // A puzzle that throws is treated as a wrong word, so the player still gets the usual
    // reaction.
    result = SolveWordResult::NotExist;
  }
  if (result == SolveWordResult::Duplicate) {
    if (auto* preview = selectedWordView.Get()) preview->WordNotFound(true);
    OnDuplicate(puzzle->GetPositionsForWordUltra(word));
    GameplayStats::WordDuplicate();
    Play(AudioId::UITight6);
    return result;
  }
  // Whatever is neither a duplicate nor an added word ends as NotExist, for the reaction and for
  // the caller alike.
  if (result != SolveWordResult::Added) {
    OnWordNotFound(*puzzle, word);
    return SolveWordResult::NotExist;
  }
  try {
    // StartPoints is evaluated before the preview reacts to the found word, so the routine owns
    // its points whatever the preview does next.
    StartRoutine(SolveUltraRoutine(puzzle, word, color, StartPoints()));
    if (auto* preview = selectedWordView.Get()) preview->WordFound();
    Play(AudioId::FantasyPotionAlchemy09);
    GameplayStats::WordFound(word, false);
    WordFound.Invoke();
    // Recorded here as well because AnimateSolvedWords returns before its own insert when
    // highlighting is disabled or no unsolved word is left.
    solvedWords.insert(word);
    AnimateSolvedWords(*puzzle, word);
    UltraPuzzleHelper::Configure();
  } catch (const std::exception&) {
    // The slot is filled; only its show went wrong.
    DescriptiveError::Log(std::current_exception(), "SolutionManager.SolveUltra");
  }
  return result;
}

void SolutionManager::React(const std::shared_ptr<CrosswordPuzzle>& puzzle, const std::string& word,
                            SolveWordResult result, engine::Color color) {
  SelectedWordView* preview = selectedWordView.Get();
  switch (result) {
    case SolveWordResult::Added:
      StartRoutine(SolvePositionsRoutine(puzzle, word, color, StartPoints(), false));
      if (preview) preview->WordFound();
      Play(AudioId::FantasyPotionAlchemy09);
      GameplayStats::WordFound(word, false);
      WordFound.Invoke();
      solvedWords.insert(word);
      AnimateSolvedWords(*puzzle, word);
      break;
    case SolveWordResult::NotExist:
      OnWordNotFound(*puzzle, word);
      break;
    case SolveWordResult::Bonusword:
      // A bonus word is counted by the button, but the preview, the sound and the statistics also
      // take the wrong-word path.
      if (BonusWords* button = BonusWords::Find()) button->BonusWordFound(word);
      OnWordNotFound(*puzzle, word);
      GameplayStats::IncreaseStat(GameplayStatsKeys::BonusCount);
      if (PiggyBankService* bank = PiggyBankService::FindInstance()) bank->BonusWordFound(false);
      break;
    case SolveWordResult::Duplicate:
      if (preview) preview->WordNotFound(true);
      OnDuplicate(puzzle->GetPositionsForWord(word));
      GameplayStats::WordDuplicate();
      Play(AudioId::UITight6);
      break;
    case SolveWordResult::BonuswordDuplicate:
      if (BonusWords* button = BonusWords::Find()) button->Duplicate();
      OnWordNotFound(*puzzle, word);
      GameplayStats::WordDuplicate();
      Play(AudioId::UITight6);
      break;
    case SolveWordResult::SecretWord:
      // A secret word is not put into solvedWords, so the highlight of solved words leaves it out.
      StartRoutine(SolvePositionsRoutine(puzzle, word, color, StartPoints(), true));
      GameplayStats::WordFound(word, true);
      if (PiggyBankService* bank = PiggyBankService::FindInstance()) bank->BonusWordFound(true);
      if (preview) preview->SecretWordFound();
      Play(AudioId::MagicChimes5);
      if (BonusWords* button = BonusWords::Find()) button->BonusWordFound(word);
      WordFound.Invoke();
      break;
    case SolveWordResult::SecretWordDuplicate: {
      if (preview) preview->WordNotFound(true);
      const auto cells = puzzle->GetPositionsForSecretWord(word);
      // Without known cells the reaction ends with the preview: no shake, statistic or sound.
      if (cells) {
        OnDuplicate(cells);
        GameplayStats::WordDuplicate();
        Play(AudioId::UITight6);
      }
      break;
    }
  }
}

void SolutionManager::OnWordNotFound(CrosswordPuzzle& /*puzzle*/, const std::string& word) {
  if (auto* preview = selectedWordView.Get()) preview->WordNotFound(true);
  GameplayStats::WordNotExists(word);
  Play(AudioId::UITight14);
}

void SolutionManager::OnDuplicate(const std::optional<CellList>& cells) {
  if (!cells || cells->empty()) return;
  // The tile list is a snapshot; tiles created since the last refresh would be missed by the
  // lookup below.
  UpdateLetters();
  for (const Cell& cell : *cells) {
    if (CrosswordLetterView* tile = GetLetterAtPosition(cell, true)) tile->Shake();
  }
}

// The arguments are taken by value because the routine runs on after its caller has returned, when
// references to the caller's word and points could dangle.
engine::Routine SolutionManager::SolveUltraRoutine(std::shared_ptr<CrosswordPuzzle> puzzle, std::string word,
                                                   engine::Color color, std::vector<engine::Vector2> startPoints) {
  const CellList cells = puzzle->GetPositionsForWordUltra(word).value_or(CellList{});
  std::u32string letters;
  try {
    // If the word cannot be decoded, the list stays empty and the puzzle supplies the letter for
    // each cell.
    letters = LetterText::ToCodePoints(word);
  } catch (const std::exception&) {
  }
  co_await engine::WaitForSeconds(kLettersDelaySeconds);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    co_await engine::WaitForSeconds(kLetterStepSeconds);
    // With three start points and four cells, the fourth letter has no start point and is created
    // with shouldDraw set instead.
    const bool hasStart = i < startPoints.size();
    try {
      if (auto* board = crosswordView.Get()) {
        board->CreateCrosswordLetter(i < letters.size() ? letters[i] : puzzle->GetLetterAtPosition(cells[i]), cells[i],
                                     color, hasStart ? startPoints[i] : engine::Vector2{}, !hasStart, false);
      }
    } catch (const std::exception&) {
      DescriptiveError::Log(std::current_exception(), "SolutionManager.SolveUltraRoutine");
    }
    // Outside the try block, so that a tile that could not be created does not leave its cell
    // unsolved.
    puzzle->SolvePosition(cells[i]);
  }
  // Asked after the last cell has been marked, since an earlier check could not count the whole
  // word.
  if (GameBroker* broker = Bootstrap::CurrentBroker.Get()) broker->CheckCompleted();
}

engine::Routine SolutionManager::SolvePositionsRoutine(std::shared_ptr<CrosswordPuzzle> puzzle, std::string word,
                                                       engine::Color color, std::vector<engine::Vector2> startPoints,
                                                       bool isSecret) {
  const CellList cells = (isSecret ? puzzle->GetPositionsForSecretWord(word) : puzzle->GetPositionsForWord(word))
                             .value_or(CellList{});
  co_await engine::WaitForSeconds(kLettersDelaySeconds);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    co_await engine::WaitForSeconds(kLetterStepSeconds);
    try {
      if (startPoints.empty()) {
        SolvePosition(*puzzle, cells[i], color, engine::Vector2{}, true, isSecret);
      } else {
        // Letters beyond the list share its last point: with three start points and five cells,
        // the fourth and fifth letters both start from the third point.
        SolvePosition(*puzzle, cells[i], color, i < startPoints.size() ? startPoints[i] : startPoints.back(), false,
                      isSecret);
      }
    } catch (const std::exception&) {
      DescriptiveError::Log(std::current_exception(), "SolutionManager.SolvePositionsRoutine");
    }
  }
}

CrosswordBoxView* SolutionManager::SolvePosition(CrosswordPuzzle& puzzle, engine::Vector2Int position,
                                                 engine::Color color, engine::Vector2 startPoint, bool shouldDraw,
                                                 bool isSecret) {
  const char32_t letter = puzzle.GetLetterAtPosition(position);
  // A blank cell yields null and is neither drawn nor marked as solved.
  if (IsBlank(letter)) return nullptr;
  CrosswordView* board = crosswordView.Get();
  if (!board) board = CrosswordView::FindInstance();
  if (!board) throw std::logic_error("SolutionManager: no board");
  board->CreateCrosswordLetter(letter, position, color, startPoint, shouldDraw, isSecret);
  // The cell is marked after its tile exists, so a throw above leaves it unsolved; secret cells
  // are drawn but not marked.
  if (!isSecret) puzzle.SolvePosition(position);
  return GetBoxAtPosition(position);
}

void SolutionManager::Restart() {
  // A flag left set would keep later AnimateWord calls waiting in their first loop.
  animating = false;
  animatedWords.clear();
  solvedWords.clear();
}

void SolutionManager::UpdateLetters() {
  crosswordLetterViews.clear();
  for (auto* tile : engine::FindObjectsOfType<CrosswordLetterView>()) crosswordLetterViews.emplace_back(tile);
}

// Searches the snapshot made by UpdateLetters, not the scene, so callers refresh it first. With
// allowNull false, a cell without a tile throws.
CrosswordLetterView* SolutionManager::GetLetterAtPosition(engine::Vector2Int position, bool allowNull) const {
  for (const auto& tile : crosswordLetterViews) {
    if (tile && tile->GridPosition == position) return tile.Get();
  }
  if (allowNull) return nullptr;
  throw std::out_of_range("SolutionManager: no tile at the cell");
}

CrosswordBoxView* SolutionManager::GetBoxAtPosition(engine::Vector2Int position) const {
  CrosswordView* board = crosswordView.Get();
  if (!board) board = CrosswordView::FindInstance();
  if (!board) return nullptr;
  for (const auto& box : board->crosswordBoxViews) {
    if (box && box->Position == position) return box.Get();
  }
  return nullptr;
}

void SolutionManager::DismissSelectedWordView(CrosswordPuzzle& /*puzzle*/, const std::string& /*word*/,
                                              bool /*isSecret*/, bool success) {
  SelectedWordView* preview = selectedWordView.Get();
  if (!preview) return;
  if (success) {
    preview->WordFound();
  } else {
    preview->WordNotFound(true);
  }
}

void SolutionManager::AnimateSolvedWords(const CrosswordPuzzle& puzzle, const std::string& word) {
  // Once no unsolved word remains there is no highlight, so the word that completes the board gets
  // none.
  if (animationDisabled || !puzzle.NextUnsolvedWord()) return;
  solvedWords.insert(word);
  std::vector<CellList> lists;
  // Words missed earlier are caught up: if CAT was solved while highlighting was disabled, solving
  // DOG after it is enabled queues both. The check against animatedWords keeps a word from being
  // queued twice.
  for (const std::string& solved : solvedWords) {
    if (std::find(animatedWords.begin(), animatedWords.end(), solved) != animatedWords.end()) continue;
    animatedWords.push_back(solved);
    const auto cells = Bootstrap::IsSinglePlayer() ? puzzle.GetPositionsForWordUltra(solved)
                                                    : puzzle.GetPositionsForWord(solved);
    // A word without positions becomes an empty list, which AnimateWord skips.
    lists.push_back(cells.value_or(CellList{}));
  }
  if (!lists.empty()) StartRoutine(AnimateWord(std::move(lists), false));
}

bool SolutionManager::AnyCellWithoutLetter(const CellList& cells) {
  for (const Cell& cell : cells) {
    CrosswordBoxView* box = GetBoxAtPosition(cell);
    // A missing box counts as a missing letter, so such a word runs into the frame budget instead
    // of being highlighted.
    if (!box || !box->Letter()) return true;
  }
  return false;
}

bool SolutionManager::AnyTileMoving(const CellList& cells) {
  for (const Cell& cell : cells) {
    // A cell without a known tile counts as not moving; this relies on the snapshot being fresh
    // from the wait before.
    if (CrosswordLetterView* tile = GetLetterAtPosition(cell, true); tile && tile->IsMoving) return true;
  }
  return false;
}

engine::Routine SolutionManager::AnimateWord(std::vector<CellList> cellLists, bool colorLight) {
  while (animating) co_await engine::NextFrame();
  if (cellLists.empty()) co_return;
  // Lets one highlight run at a time, with later calls waiting above. Each exit from here on has
  // to clear the flag, or those calls would wait without end.
  animating = true;
  UpdateLetters();
  for (const CellList& cells : cellLists) {
    if (cells.empty()) continue;
    // Both waits for a word draw on this one budget, which starts anew with the next word. Running
    // over it ends the whole routine, including the words still queued.
    int frames = 0;
    // The highlight is started together with the routine that creates the tiles, so at first the
    // cells of a new word may still be empty.
    while (AnyCellWithoutLetter(cells)) {
      if (++frames > kHighlightFrameBudget) {
        animating = false;
        co_return;
      }
      // Refreshing here lets the moving check below see the tiles that arrived during the wait.
      UpdateLetters();
      co_await engine::NextFrame();
    }
    while (AnyTileMoving(cells)) {
      if (++frames > kHighlightFrameBudget) {
        animating = false;
        co_return;
      }
      co_await engine::NextFrame();
    }
    co_await engine::WaitForSeconds(0.2f);
    for (const Cell& cell : cells) {
      // Tested before each cell, so a level that finishes during the wave stops it at the next
      // one.
      if (Bootstrap::IsLevelFinished) {
        animating = false;
        co_return;
      }
      // A word of three cells takes 0.2 + 3 × 0.07 + 0.2 = 0.61 seconds in waits, once its tiles
      // have landed.
      co_await engine::WaitForSeconds(0.07f);
      if (CrosswordBoxView* box = GetBoxAtPosition(cell)) box->HighlightAnimation(colorLight);
    }
    co_await engine::WaitForSeconds(0.2f);
  }
  animating = false;
}
