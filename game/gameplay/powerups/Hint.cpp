/*
 * Chooses a hidden letter, takes payment and reveals it through the broker. Act runs in a fixed
 * order: MakePlan decides slot, cell and any new lock without changing the puzzle, then come
 * payment, the lock, the reveal and the effect. The free reveals skip planning and payment and
 * share only Reveal and ShowEffect. WordToLock is the common source of locked words, used here by
 * the paid hint and the bulk locking, and by FindWord as well.
 */
#include "game/gameplay/powerups/Hint.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/content/AllWordsService.h"
#include "game/content/LetterText.h"
#include "game/core/AudioService.h"
#include "game/core/Common.h"
#include "game/core/DescriptiveError.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameBroker.h"
#include "game/gameplay/managers/UltraPuzzleHelper.h"
#include "game/gameplay/ui/CrosswordBoxView.h"
#include "game/gameplay/ui/CrosswordLetterView.h"
#include "game/tracking/GameplayStats.h"
#include "game/tracking/GameplayStatsKeys.h"

namespace {

// Both values mean that a cell has no letter to show; MakePlan also uses a space for a cell beyond
// the end of the lock word.
bool IsBlank(char32_t letter) { return letter == U' ' || letter == U'\0'; }

// The slot the hint works on: in single play the next slot by key; elsewhere the first unsolved
// placed word, since crossword words are keyed by the words themselves.
std::optional<std::string> TargetSlot(const CrosswordPuzzle& puzzle) {
  if (puzzle.UltraLevel) return puzzle.NextUnsolvedWordKeyUltra();
  return puzzle.NextUnsolvedWord();
}

bool HasLock(const CrosswordPuzzle& puzzle, const std::string& slotKey) {
  // LockedWordsUltra maps word to slot key, so finding a slot's lock takes a scan over the values.
  for (const auto& [word, key] : puzzle.LockedWordsUltra)
    if (key == slotKey) return true;
  return false;
}

std::size_t Length(const std::string& word) {
  try {
    return LetterText::Length(word);
  } catch (const std::invalid_argument&) {
    // Length 0 matches no slot that has cells, so a malformed root word is passed over instead of
    // ending the search.
    return 0;
  }
}

}  // namespace

std::optional<std::string> Hint::WordToLock(const CrosswordPuzzle& puzzle, const std::string& slotKey) {
  if (!puzzle.UltraLevel) return std::nullopt;
  const auto& roots = puzzle.UltraLevel->RootWords;
  // A slot key has one character per cell, so its size is the word length: for key "100" and roots
  // TO and CAT, TO has 2 letters and is skipped, CAT has 3 and is taken.
  const auto root = std::find_if(roots.begin(), roots.end(), [&](const std::string& w) { return Length(w) == slotKey.size(); });
  if (root == roots.end()) return std::nullopt;
  // Words locked to other slots are as taken as the used ones.
  std::vector<std::string> taken = puzzle.UltraLevel->SolvedWords;
  for (const auto& [word, key] : puzzle.LockedWordsUltra) taken.push_back(word);
  if (AllWordsService* words = AllWordsService::Exists() ? AllWordsService::Instance() : AllWordsService::FindInstance()) {
    try {
      return words->GetRandomWordFromLetters(*root, taken);
    } catch (const std::out_of_range&) {
      // Every word of these letters is used: the root word still gives the slot its letters.
    }
  }
  // The map is keyed by word, so this asks whether any slot already holds the root. With CAT
  // locked to "110", slot "100" gets no word rather than a second CAT.
  if (puzzle.LockedWordsUltra.Find(*root)) return std::nullopt;
  return *root;
}

void Hint::LockEverySlot(CrosswordPuzzle& puzzle) {
  std::vector<std::string> keys;
  for (const auto& [key, cells] : puzzle.Lookup) keys.push_back(key);
  LockSlots(puzzle, keys);
}

void Hint::LockSlotsAt(CrosswordPuzzle& puzzle, engine::Vector2Int cell) {
  LockSlots(puzzle, puzzle.GetWordFromPosition(cell));
}

void Hint::LockSlots(CrosswordPuzzle& puzzle, const std::vector<std::string>& keys) {
  if (!puzzle.UltraLevel) return;
  for (const std::string& key : keys) {
    if (puzzle.IsSolved(key)) continue;
    if (HasLock(puzzle, key)) continue;
    if (const std::optional<std::string> word = Hint::WordToLock(puzzle, key)) {
      engine::Log::Error("Word locked " + *word);
      // Stored before the next key is handled, because WordToLock reads the locks again and must
      // see this word as taken.
      puzzle.AddWordLock(key, *word);
    }
  }
}

std::optional<Hint::Plan> Hint::MakePlan(GameBroker& broker, const CrosswordPuzzle& puzzle) {
  const std::optional<std::string> slot = TargetSlot(puzzle);
  if (!slot) return std::nullopt;
  const std::optional<CellList> cells = puzzle.GetPositionsForWord(*slot);
  if (!cells || cells->empty() || puzzle.IsSolved(*cells)) return std::nullopt;

  Plan plan{*slot, {}, std::nullopt};
  std::u32string lockLetters;
  // lockWord is filled only for a slot without a lock. A slot that has one already gives its
  // letters through the puzzle, so repeated hints keep spelling the same word.
  if (puzzle.UltraLevel && !HasLock(puzzle, *slot)) {
    plan.lockWord = WordToLock(puzzle, *slot);
    if (!plan.lockWord) return std::nullopt;
    lockLetters = LetterText::ToCodePoints(*plan.lockWord);
  }

  // Hidden letter cells of the slot whose letter the reveal would show.
  std::vector<engine::Vector2Int> candidates;
  for (const auto& ref : broker.CrosswordBoxViews) {
    const CrosswordBoxView* box = ref.Get();
    if (!box || box->IsPlaced || box->IsEmpty) continue;
    const auto at = std::find(cells->begin(), cells->end(), box->Position);
    if (at == cells->end()) continue;
    const auto index = static_cast<std::size_t>(at - cells->begin());
    // The new lock is not in the puzzle yet, so its letters are read by the cell's index in the
    // slot. With ACT on cells (0,0), (1,0), (2,0), the box at (1,0) has index 1 and would show C.
    const char32_t letter = plan.lockWord ? (index < lockLetters.size() ? lockLetters[index] : U' ')
                                          : puzzle.GetLetterAtPosition(box->Position);
    if (!IsBlank(letter)) candidates.push_back(box->Position);
  }
  if (candidates.empty()) return std::nullopt;
  // The empty list has returned above, so there is at least one cell to draw from.
  plan.cell = candidates[static_cast<std::size_t>(Common::Random().Next(static_cast<int>(candidates.size())))];
  return plan;
}

void Hint::Act() {
  GameBroker* broker = Bootstrap::CurrentBroker.Get();
  if (!broker || broker->CheckCompleted()) return;
  const std::shared_ptr<CrosswordPuzzle> puzzle = broker->LevelInformation ? broker->LevelInformation->Puzzle : nullptr;
  if (!puzzle) return;
  std::optional<Plan> plan;
  try {
    plan = MakePlan(*broker, *puzzle);
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "Hint.Act");
    // A failed plan ends the press before payment, and nothing in the puzzle has changed.
    return;
  }
  if (!plan) {
    engine::Log::Warning("Hint: nothing to reveal in the next slot");
    return;
  }
  // Paid only now that the word and the cell are drawn.
  if (!broker->CouldBuy(PowerUpType::Hint)) return;
  // Written after payment, so a press the player cannot pay for leaves the slot open, and before
  // Reveal, which needs the lock to have a letter for the cell.
  if (plan->lockWord) {
    engine::Log::Error("Word locked " + *plan->lockWord);
    puzzle->AddWordLock(plan->slot, *plan->lockWord);
  }
  CrosswordBoxView* box = Reveal(*broker, plan->cell);
  ShowEffect(box);
  if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::MagicChimes10);
  GameplayStats::IncreaseStat(GameplayStatsKeys::Hint1);
  UltraPuzzleHelper::Configure();
}

// Draws from the whole board and looks only at the box flags, not at letters. It locks nothing
// itself, so in single play the slots need their words first, as LockEverySlot gives them.
CrosswordBoxView* Hint::ActFree() {
  GameBroker* broker = Bootstrap::CurrentBroker.Get();
  if (!broker || broker->CheckCompleted()) return nullptr;
  std::vector<engine::Vector2Int> hidden;
  for (const auto& ref : broker->CrosswordBoxViews)
    if (const CrosswordBoxView* box = ref.Get(); box && !box->IsPlaced && !box->IsEmpty) hidden.push_back(box->Position);
  if (hidden.empty()) return nullptr;
  const engine::Vector2Int cell = hidden[static_cast<std::size_t>(Common::Random().Next(static_cast<int>(hidden.size())))];
  CrosswordBoxView* box = Reveal(*broker, cell);
  ShowEffect(box);
  return box;
}

void Hint::ActOnPosition(CrosswordBoxView& box) {
  GameBroker* broker = Bootstrap::CurrentBroker.Get();
  if (!broker) return;
  ShowEffect(Reveal(*broker, box.Position));
}

// Turns an exception from the broker into a logged error and a null box, which ShowEffect accepts.
CrosswordBoxView* Hint::Reveal(GameBroker& broker, engine::Vector2Int cell) {
  try {
    return broker.SolvePosition(cell, true, true);
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "Hint.Reveal");
    return nullptr;
  }
}

void Hint::ShowEffect(CrosswordBoxView* box) {
  engine::GameObject* effectTemplate = hintAnimationTemplate.Get();
  CrosswordLetterView* letter = box ? box->Letter() : nullptr;
  if (!effectTemplate || !letter) return;
  // The copy goes under the template's parent, or at the scene root when the template has none,
  // and is then moved over the letter.
  engine::GameObject* parent = effectTemplate->transform().parent() ? &effectTemplate->transform().parent()->gameObject() : nullptr;
  engine::GameObject* effect = engine::Instantiate(*effectTemplate, parent, false);
  effect->transform().SetPosition(letter->transform().position());
  effect->transform().SetLocalRotation(0);
  // A copy starts with the template's active state, so it is switched on explicitly in case the
  // template is kept inactive.
  effect->SetActive(true);
  engine::Ref<engine::GameObject> ref(effect);
  engine::Tweens::DelayedCall(kEffectSeconds, [ref] { engine::Destroy(ref.Get()); });
}
