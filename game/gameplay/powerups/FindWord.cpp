/*
 * Picks the next word of the level and submits it through the broker. Crossword levels take the
 * next unsolved word directly, while levels with an UltraLevel go from slot key to locked word.
 * Finish shares NextWord, so both buttons choose words the same way.
 */
#include "game/gameplay/powerups/FindWord.h"

#include "engine/core/Log.h"
#include "game/content/CrosswordPuzzle.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameBroker.h"
#include "game/gameplay/powerups/Hint.h"

void FindWord::SetEnabled(bool on) {
  gameObject().SetActive(on);
  GameplayActionButton<FindWord>::SetEnabled(on);
}

std::optional<std::string> FindWord::NextWord(CrosswordPuzzle& puzzle) {
  if (!puzzle.UltraLevel) return puzzle.NextUnsolvedWord();
  const std::optional<std::string> key = puzzle.NextUnsolvedWordKeyUltra();
  if (!key) return std::nullopt;
  // An existing lock wins over a new draw, so letters already revealed by a hint stay part of the
  // submitted word.
  if (std::optional<std::string> locked = puzzle.NextWordLock()) return locked;
  std::optional<std::string> word = Hint::WordToLock(puzzle, *key);
  if (word) {
    engine::Log::Error("Word locked " + *word);
    puzzle.AddWordLock(*key, *word);
  }
  return word;
}

void FindWord::Act() {
  GameBroker* broker = Bootstrap::CurrentBroker.Get();
  if (!broker || broker->CheckCompleted()) return;
  const std::shared_ptr<CrosswordPuzzle> puzzle = Bootstrap::Puzzle();
  if (!puzzle) return;
  if (const std::optional<std::string> word = NextWord(*puzzle)) broker->SolveWord(*word);
}
