/*
 * Buys a wand press, picks the cells at once and reveals them after the wave. Act locks gameplay,
 * fills the puzzle's slots, collects the hidden cells and hands Draw's choice to Animate, which
 * solves them through the broker and unlocks. The animating flag spans the whole run and turns
 * further presses away.
 */
#include "game/gameplay/powerups/Wand.h"

#include <algorithm>
#include <exception>

#include "engine/scene/Waits.h"
#include "game/content/CrosswordPuzzle.h"
#include "game/core/AudioService.h"
#include "game/core/DescriptiveError.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameBroker.h"
#include "game/gameplay/managers/UltraPuzzleHelper.h"
#include "game/gameplay/powerups/Hint.h"
#include "game/gameplay/ui/CrosswordBoxView.h"
#include "game/tracking/GameplayStats.h"
#include "game/tracking/GameplayStatsKeys.h"

void Wand::SetEnabled(bool on) {
  GameplayActionButton<Wand>::SetEnabled(on);
  // A routine that stopped midway never reaches its own reset, and a flag left set would block
  // every later press.
  animating = false;
}

std::vector<CrosswordBoxView*> Wand::Draw(const std::vector<CrosswordBoxView*>& hidden, const CrosswordPuzzle& puzzle,
                                          int count) {
  std::vector<CrosswordBoxView*> drawn;
  for (int draw = 0; draw < kDraws; ++draw) {
    std::vector<CrosswordBoxView*> order = hidden;
    // Shuffles from the back: with five cells, slot 4 swaps with one of slots 0 to 4, then slot 3
    // with one of 0 to 3.
    for (std::size_t i = order.size(); i > 1; --i)
      std::swap(order[i - 1], order[static_cast<std::size_t>(random().Next(static_cast<int>(i)))]);
    order.resize(std::min(order.size(), static_cast<std::size_t>(count)));
    // Kept before the check, so the third draw stands even if it holds a whole word. With three
    // hidden cells and a count of five, each draw is the same three.
    drawn = order;
    CellList cells;
    for (const CrosswordBoxView* box : drawn) cells.push_back(box->Position);
    if (!puzzle.ContainsWordSolution(cells)) break;
  }
  return drawn;
}

void Wand::Act() {
  GameBroker* broker = Bootstrap::CurrentBroker.Get();
  if (!broker || broker->CheckCompleted() || animating) return;
  const std::shared_ptr<CrosswordPuzzle> puzzle = Bootstrap::Puzzle();
  // CouldBuy comes last, so a press that cannot go on for another reason is not charged.
  if (!puzzle || !broker->CouldBuy(PowerUpType::Wand)) return;
  animating = true;
  Bootstrap::LockGameplay();
  std::vector<engine::Ref<CrosswordBoxView>> cells;
  // A failure here is logged and the routine still starts, since only Animate unlocks gameplay and
  // clears animating.
  try {
    // In single play every slot takes its word first, so the revealed cells show letters.
    Hint::LockEverySlot(*puzzle);
    UltraPuzzleHelper::Configure();
    std::vector<CrosswordBoxView*> hidden;
    for (const auto& ref : broker->CrosswordBoxViews)
      if (CrosswordBoxView* box = ref.Get(); box && !box->IsEmpty && !box->IsPlaced) hidden.push_back(box);
    for (CrosswordBoxView* box : Draw(hidden, *puzzle, kCells)) cells.emplace_back(box);
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "Wand.Act");
  }
  StartRoutine(Animate(std::move(cells)));
}

// Takes the cells by value because the routine outlives Act. They are Refs, so a box destroyed
// during the wave is skipped.
engine::Routine Wand::Animate(std::vector<engine::Ref<CrosswordBoxView>> cells) {
  engine::GameObject* effect = nullptr;
  if (engine::GameObject* source = animationTemplate.Get()) {
    effect = engine::Instantiate(*source, animationRoot.Get(), false);
    effect->SetActive(true);
  }
  engine::Ref<engine::GameObject> effectRef(effect);
  co_await engine::WaitForSeconds(kWaveSeconds);
  if (GameBroker* broker = Bootstrap::CurrentBroker.Get()) {
    for (const auto& ref : cells) {
      CrosswordBoxView* box = ref.Get();
      if (!box) continue;
      // Caught per cell, so one failure stops neither the other reveals nor the unlock.
      try {
        broker->SolvePosition(box->Position, true, true);
      } catch (...) {
        DescriptiveError::Log(std::current_exception(), "Wand.Reveal");
      }
    }
  }
  if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::Special16);
  Bootstrap::UnlockGameplay();
  // Input is back after 1.5 s, but animating holds for another half second, so a wand press in
  // that time is still ignored.
  co_await engine::WaitForSeconds(0.5f);
  if (engine::GameObject* shown = effectRef.Get()) engine::Destroy(shown);
  animating = false;
  GameplayStats::IncreaseStat(GameplayStatsKeys::Hint3);
}
