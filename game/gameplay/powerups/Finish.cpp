/*
 * Solves the rest of the level from a routine, one word per frame, with words chosen by
 * FindWord::NextWord. The started flag blocks a second routine and is cleared only by SetEnabled.
 */
#include "game/gameplay/powerups/Finish.h"

#include <optional>
#include <string>

#include "engine/scene/Waits.h"
#include "game/content/CrosswordPuzzle.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameBroker.h"
#include "game/gameplay/powerups/FindWord.h"

void Finish::SetEnabled(bool on) {
  gameObject().SetActive(on);
  started = false;
  GameplayActionButton<Finish>::SetEnabled(on);
}

void Finish::Act() {
  GameBroker* broker = Bootstrap::CurrentBroker.Get();
  if (!broker || broker->CheckCompleted() || started) return;
  started = true;
  StartRoutine(SolveAll());
}

engine::Routine Finish::SolveAll() {
  for (;;) {
    // Broker and puzzle are fetched again each frame, since either may be gone after the wait.
    GameBroker* broker = Bootstrap::CurrentBroker.Get();
    const std::shared_ptr<CrosswordPuzzle> puzzle = Bootstrap::Puzzle();
    if (!broker || !puzzle || broker->CheckCompleted()) co_return;
    const std::optional<std::string> word = FindWord::NextWord(*puzzle);
    if (!word) co_return;
    // Progress is measured in solved cells: if the count is the same after SolveWord, the word
    // changed nothing and the loop ends.
    const std::size_t solved = puzzle->SolvedPositions.size();
    broker->SolveWord(*word);
    // A word the level refused would be offered again every frame.
    if (puzzle->SolvedPositions.size() == solved) co_return;
    co_await engine::NextFrame();
  }
}
