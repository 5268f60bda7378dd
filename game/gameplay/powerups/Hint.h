#pragma once
// The hint button: reveals one hidden letter of the next slot, paid with an owned hint or with gold.
// In single play, where any word of the slot's length fits, it first locks one unused word made of
// the root word's letters into the slot, so that the revealed letters spell the word the player must
// then type; in crossword levels it works on the first unsolved placed word. Nothing is charged
// unless a letter is revealed. Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2Int.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/content/CrosswordPuzzle.h"
#include "game/gameplay/powerups/GameplayActionButton.h"

class CrosswordBoxView;
class GameBroker;

class Hint : public GameplayActionButton<Hint> {
 public:
  Hint() = default;
  Hint(const Hint&) = default;

  // Scene data: the reveal effect, played over the revealed letter.
  engine::Ref<engine::GameObject> hintAnimationTemplate;

  // The paid hint.
  void Act() override;
  // A free reveal of any hidden letter of the board; the revealed cell, or none.
  CrosswordBoxView* ActFree();
  // Reveals that cell with the effect, without payment or lock.
  void ActOnPosition(CrosswordBoxView& box);

  // What a press would reveal: the slot (its key or word), the cell, and in single play the word to
  // lock first when the slot has none. None when there is nothing to reveal.
  struct Plan {
    std::string slot;
    engine::Vector2Int cell;
    std::optional<std::string> lockWord;
  };
  static std::optional<Plan> MakePlan(GameBroker& broker, const CrosswordPuzzle& puzzle);
  // The word a slot of a single-play level gets locked to: an unused word made of the letters of the
  // first root word of the slot's length; the root word itself when every such word is used, unless
  // it is already another slot's word. None without a root word of that length.
  static std::optional<std::string> WordToLock(const CrosswordPuzzle& puzzle, const std::string& slotKey);

  // Each unsolved slot of a single-play level without a word gets one locked (a word locked to
  // another slot is not taken again), so that reveals anywhere on the board show letters.
  static void LockEverySlot(CrosswordPuzzle& puzzle);
  // The same for the slots through one cell.
  static void LockSlotsAt(CrosswordPuzzle& puzzle, engine::Vector2Int cell);

  static constexpr float kEffectSeconds = 2.f;

 protected:
  void VisitRefs(engine::RefVisitor& v) override {
    GameplayActionButton<Hint>::VisitRefs(v);
    v(hintAnimationTemplate);
  }

 private:
  static void LockSlots(CrosswordPuzzle& puzzle, const std::vector<std::string>& keys);
  CrosswordBoxView* Reveal(GameBroker& broker, engine::Vector2Int cell);
  void ShowEffect(CrosswordBoxView* box);
};
