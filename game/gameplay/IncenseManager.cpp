/*
 * Reveals some letters at the start of a single-play level in exchange for one incense. UseIncense
 * decides once per puzzle and starts the run directly or through its tutorial; IncenseRoutine then
 * hides the menus, plays the effect, has RevealLetters open the boxes and brings wheel and buttons
 * back. IncenseActive spans the run and, together with ShouldUseIncense, holds back the start
 * popups, so each way out has to clear it.
 */
#include "game/gameplay/IncenseManager.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/scene/Waits.h"
#include "game/config/Config.h"
#include "game/content/CrosswordPuzzle.h"
#include "game/content/SinglePlayerProgress.h"
#include "game/core/AudioService.h"
#include "game/core/DelayedActionHold.h"
#include "game/core/DescriptiveError.h"
#include "game/economy/Wallet.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/gameplay/managers/CrosswordDrawer.h"
#include "game/gameplay/managers/UltraPuzzleHelper.h"
#include "game/gameplay/powerups/Hint.h"
#include "game/gameplay/tutorials/IncenseTutorialView.h"
#include "game/gameplay/ui/CrosswordBoxView.h"
#include "game/gameplay/ui/WheelView.h"
#include "game/storage/LS.h"
#include "game/tracking/GameplayStats.h"
#include "game/tracking/GameplayStatsKeys.h"
#include "game/ui/MenuDisplayUtility.h"

bool IncenseManager::IncenseActive = false;

namespace {
// The puzzle whose start has decided on incense; a level decides once.
std::weak_ptr<CrosswordPuzzle>& Decided() {
  // A weak pointer neither keeps an old level alive nor blocks a new one: once the puzzle is gone,
  // lock() gives null and the next puzzle is undecided.
  static std::weak_ptr<CrosswordPuzzle> puzzle;
  return puzzle;
}

const bool kResetHooked = engine::OnProcessReset([] {
  IncenseManager::IncenseActive = false;
  Decided().reset();
});
// Delayed actions (start popups) wait until no incense is due or being applied.
const bool kHoldInstalled = (DelayedActionHold::Install([] {
  return IncenseManager::ShouldUseIncense() || IncenseManager::IncenseActive;
}), true);

IncenseManager* Manager() { return IncenseManager::Exists() ? IncenseManager::Instance() : IncenseManager::FindInstance(); }

void Play(AudioId id) {
  if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(id);
}

bool IsHidden(const CrosswordBoxView& box) { return !box.IsPlaced && !box.IsEmpty; }
}  // namespace

bool IncenseManager::ShouldUseIncense() {
  if (!Bootstrap::IsSinglePlayer()) return false;
  const std::shared_ptr<CrosswordPuzzle> puzzle = Bootstrap::Puzzle();
  if (!puzzle) return false;
  const std::shared_ptr<CrosswordPuzzle> decided = Decided().lock();
  if (decided == puzzle) return false;
  // A level with found positions is being resumed and gets no incense. The size limit is strict: a
  // puzzle of exactly kMinPositions cells does not qualify.
  return SinglePlayerProgress::FoundPositions().empty() && puzzle->PositionCount() > kMinPositions &&
         Wallet::PowerUpAmount(PowerUpType::Incense) > 0;
}

void IncenseManager::UseIncense() {
  if (!ShouldUseIncense()) {
    IncenseActive = false;
    return;
  }
  // Marked before the run or the tutorial starts, so ShouldUseIncense answers false for this
  // puzzle from here on.
  Decided() = Bootstrap::Puzzle();
  IncenseActive = true;
  if (LS::HasMilestoneReached(Milestone::IncenseTutorialCompleted)) {
    ActivateIncense();
    return;
  }
  Bootstrap::LockGameplay();
  bool opened = false;
  try {
    if (UINavigation* navigation = GameplayNavigation::Navigation()) {
      navigation->OpenPopup<IncenseTutorialView>();
      opened = true;
    }
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "IncenseManager.UseIncense");
  }
  // Without its tutorial the incense runs at once.
  if (!opened) ActivateIncense();
}

void IncenseManager::ActivateIncense() {
  IncenseManager* manager = Manager();
  if (!manager || !manager->isActiveAndEnabled()) {
    // The routine that normally brings back wheel and buttons cannot run here, so they are shown
    // directly; otherwise the player would have nothing to play with. No incense is spent, since
    // the purchase is part of the routine.
    engine::Log::Warning("IncenseManager: no active manager for the incense run");
    IncenseActive = false;
    if (CrosswordDrawer* drawer = CrosswordDrawer::FindInstance()) {
      drawer->ShowWheel();
      drawer->ShowButtons(CrosswordDrawer::kButtonsBase);
    }
    return;
  }
  IncenseActive = true;
  // An earlier run is stopped first, so two routines never reveal letters side by side.
  if (manager->run) manager->StopRoutine(manager->run);
  manager->run = manager->StartRoutine(manager->IncenseRoutine());
}

void IncenseManager::OnDisable() {
  GameplayObject<IncenseManager>::OnDisable();
  // A run cut short (the level left) must not hold the next level's start popups.
  IncenseActive = false;
  run = {};
  // Removed at once rather than through the effect's own Destroy, whose fade would take another
  // second.
  if (IncenseAnimation* effect = incense.Get()) engine::Destroy(&effect->gameObject());
  incense = nullptr;
}

void IncenseManager::LockEverySlot(CrosswordPuzzle& puzzle) {
  if (!puzzle.UltraLevel) return;
  // The keys are copied so that the loop below does not walk Lookup while locks are being added to
  // the puzzle.
  std::vector<std::string> keys;
  for (const auto& [key, cells] : puzzle.Lookup) keys.push_back(key);
  for (const std::string& key : keys) {
    if (puzzle.IsSolved(key)) continue;
    bool locked = false;
    // LockedWordsUltra is keyed by word, so finding out whether a slot is taken means scanning its
    // values.
    for (const auto& [word, slot] : puzzle.LockedWordsUltra) locked = locked || slot == key;
    if (locked) continue;
    if (const std::optional<std::string> word = Hint::WordToLock(puzzle, key)) {
      engine::Log::Error("Word locked " + *word);
      puzzle.AddWordLock(key, *word);
    }
  }
}

// Timeline: sound, hidden menus and purchase at 0 s, the effect at 0.5 s, the rise from 1.5 s,
// chimes and the first letter at 4 s. The incense is paid for up front, so a run cut short has
// still used it.
engine::Routine IncenseManager::IncenseRoutine() {
  Play(AudioId::NewReviveHeal3);
  MenuDisplayUtility::HideAll();
  if (Wallet* wallet = Wallet::FindInstance()) wallet->BuyPowerUp(PowerUpType::Incense);
  co_await engine::WaitForSeconds(0.5f);

  if (IncenseAnimation* source = incenseTemplate.Get()) {
    engine::GameObject* copy = engine::Instantiate(source->gameObject(), parentTransform.Get(), false);
    copy->SetActive(true);
    incense = copy->GetComponent<IncenseAnimation>();
    if (IncenseAnimation* effect = incense.Get(); effect && startPosition) effect->SetPosition(startPosition->position());
  }
  co_await engine::WaitForSeconds(1.f);

  // The effect is fetched from its Ref again after each wait, because it may have been destroyed
  // in between.
  if (IncenseAnimation* effect = incense.Get(); effect && targetPosition) {
    engine::Ref<IncenseAnimation> ref(effect);
    if (auto rise = effect->Rise(targetPosition->position(), 1.f)) {
      rise->OnComplete([ref] {
        if (IncenseAnimation* stick = ref.Get()) stick->ActivateMagic();
      });
    }
  }
  // One second for the rise, then 1.5 s with the smoke before letters appear.
  co_await engine::WaitForSeconds(1.f + 1.5f);

  Play(AudioId::MagicChimes7);
  co_await RevealLetters();
  co_await engine::WaitForSeconds(1.f);

  if (IncenseAnimation* effect = incense.Get()) effect->Destroy();
  incense = nullptr;
  if (CrosswordDrawer* drawer = CrosswordDrawer::FindInstance()) {
    drawer->ShowWheel();
    drawer->ShowButtons(CrosswordDrawer::kButtonsBase);
  }
  MenuDisplayUtility::ShowAll();
  MenuDisplayUtility::GamePlay();

  WheelView* wheel = WheelView::FindInstance();
  for (int i = 0; i < 10; ++i) {
    if (i > 0) co_await engine::WaitForSeconds(0.1f);
    if (wheel) wheel->UpdateLetterPositions(true);
    // Reached after six waits of 0.1 s: the start popups are released here while the wheel's
    // letters get three more updates.
    if (i == 6) IncenseActive = false;
  }
  co_await engine::WaitForSeconds(0.1f);
  // Counted last, so a run stopped early does not enter the statistics.
  GameplayStats::IncreaseStat(GameplayStatsKeys::Hint4);
}

engine::Routine IncenseManager::RevealLetters() {
  GameBroker* broker = gameBroker.Get();
  if (!broker || !puzzle) co_return;
  // A failure while locking words is logged and the reveal goes on, so the incense already paid
  // for still gives its letters.
  try {
    LockEverySlot(*puzzle);
    UltraPuzzleHelper::Configure();
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "IncenseManager.LockEverySlot");
  }
  const int count = Config::IncenseLetterCount();
  int draws = 0;
  // The counter advances only after a reveal; a rejected draw repeats the same turn.
  for (int i = 0; i < count;) {
    ++draws;
    // Collected anew for each draw, since the previous reveal changes which boxes are hidden. When
    // none is left, the run ends with fewer letters than configured.
    std::vector<CrosswordBoxView*> hidden;
    for (const auto& ref : broker->CrosswordBoxViews)
      if (CrosswordBoxView* box = ref.Get(); box && IsHidden(*box)) hidden.push_back(box);
    if (hidden.empty()) co_return;
    CrosswordBoxView* box = hidden[static_cast<std::size_t>(random().Next(static_cast<int>(hidden.size())))];
    int unsolved = 0;
    const std::vector<std::string> words = puzzle->GetWordFromPosition(box->Position);
    if (!words.empty()) {
      const std::string& word = words[static_cast<std::size_t>(random().Next(static_cast<int>(words.size())))];
      if (const std::optional<CellList> cells = puzzle->GetPositionsForWord(word)) {
        for (const Cell& cell : *cells)
          if (!puzzle->SolvedPositions.Contains(cell)) ++unsolved;
      }
    }
    // Avoids finishing a word for the player: in a four-letter word with three cells solved,
    // unsolved is 1 and the box is drawn again on the next frame. Only one of the words crossing
    // the box is checked, picked at random. The draw count covers the whole run, so from draw
    // kMaxDraws on any hidden box is accepted and the loop is sure to end.
    if (unsolved < 2 && draws < kMaxDraws) {
      co_await engine::NextFrame();
      continue;
    }
    if (Hint* hint = Hint::Exists() ? Hint::Instance() : Hint::FindInstance()) {
      hint->ActOnPosition(*box);
    } else {
      broker->SolvePosition(box->Position, true, true);
    }
    // The pauses shorten as letters appear: with a count of 3 they last 0.6, 0.4 and 0.2 s.
    co_await engine::WaitForSeconds(static_cast<float>(count - i) * 0.2f);
    ++i;
  }
}
