/*
 * Carries one single-play level from its puzzle to its end. Initialize must come first: it fills
 * LevelInformation, which the other steps read and without which they do no solving or saving.
 * Words and single cells go to the SolutionManager, after which progress is saved and completion
 * checked. The first check that finds the puzzle complete raises Bootstrap::IsLevelFinished, locks
 * the game and starts a coroutine that has the CrosswordDrawer clear the board before the
 * level-complete popup opens. Leaving a level takes the same way through the drawer, but without
 * reward and on to the main screen.
 */
#include "game/gameplay/SinglePlayerBroker.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/scene/Waits.h"
#include "game/modes/ChallengePromoButton.h"
#include "game/content/CrosswordPuzzleRepository.h"
#include "game/content/SinglePlayerProgress.h"
#include "game/content/WorldTourData.h"
#include "game/core/AudioService.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/gameplay/managers/CrosswordDrawer.h"
#include "game/gameplay/managers/SolutionManager.h"
#include "game/gameplay/ui/CrosswordBoxView.h"
#include "game/gameplay/ui/LevelCompleteView.h"
#include "game/gameplay/ui/SelectedWordView.h"
#include "game/core/AS.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "game/tracking/Tracking.h"
#include "game/ui/MainView.h"
#include "game/ui/MenuDisplayUtility.h"
#include "game/ui/SplashView.h"

std::shared_ptr<CrosswordPuzzle> SinglePlayerBroker::LastPuzzle;

namespace {
// The constant exists for its initialiser, which registers the hook at program start; without it
// the static pointer would keep the old puzzle across a process reset.
const bool kResetHooked = engine::OnProcessReset([] { SinglePlayerBroker::LastPuzzle.reset(); });
}  // namespace

// Clears the previous level's traces before building the new one. The finished flag matters most:
// left set, it would make CheckCompleted return true at once and the new level would never run its
// ending.
void SinglePlayerBroker::Initialize() {
  Bootstrap::IsLevelFinished = false;
  CrosswordBoxViews.clear();
  CrosswordLetterViews.clear();
  submittedWords.clear();
  const int levelId = LSh::CurrentLevel();
  const ::Language language = AS::Language;
  std::shared_ptr<CrosswordPuzzle> puzzle = CrosswordPuzzleRepository::CreateUltraLevel(language, levelId, false, false);

  ::LevelInformation information;
  information.Location = WorldTourData::GetLocationForLevel(levelId);
  information.LevelId = levelId;
  information.Language = language;
  information.Level = puzzle->Level;
  information.Puzzle = puzzle;
  LevelInformation = information;
  // LevelInformation and LastPuzzle share one puzzle object, so cells solved through the first
  // show in the second.
  LastPuzzle = puzzle;

  if (puzzle->Level) {
    const int letterCount = static_cast<int>(puzzle->Level->letters.size());
    // Keeps a running maximum: with 5 stored, a level of 6 letters writes 6 and one of 4 writes
    // nothing.
    if (LS::Get(SKe::MaxWheelLetter) < letterCount) LS::Set(SKe::MaxWheelLetter, letterCount);
  }
}

// The word is recorded before the judge is called, because the judge reads it from submittedWords.
// Saving and the completion check follow whatever the judge decided, and even when there is no
// judge.
void SinglePlayerBroker::SolveWord(const std::string& word) {
  submittedWords.push_back(word);
  if (SelectedWordView* preview = SelectedWordView::FindInstance()) preview->CreateLetters();
  if (LevelInformation && LevelInformation->Puzzle) {
    if (SolutionManager* judge = SolutionManager::FindInstance()) {
      judge->SolveTheWord(LevelInformation->Puzzle, word, FoundBoxColor());
    }
  }
  SaveProgress();
  CheckCompleted();
}

// Returns the judge's box, or null when there is no judge or no level. A caller that passes save
// as false must see to saving itself.
CrosswordBoxView* SinglePlayerBroker::SolvePosition(engine::Vector2Int position, bool save, bool shouldDraw) {
  CrosswordBoxView* box = nullptr;
  SolutionManager* judge = SolutionManager::FindInstance();
  if (judge && LevelInformation && LevelInformation->Puzzle) {
    box = judge->SolvePosition(*LevelInformation->Puzzle, position, FoundBoxColor(), engine::Vector2{}, shouldDraw, false);
  }
  if (save) SaveProgress();
  CheckCompleted();
  return box;
}

// Each cell is saved and checked on its own, so three cells mean three saves. If one of them
// completes the level, the rest are still solved, and the finished flag keeps the ending from
// starting again.
void SinglePlayerBroker::SolvePositions(const std::vector<engine::Vector2Int>& positions) {
  for (const auto& position : positions) SolvePosition(position, true, false);
}

engine::Color SinglePlayerBroker::FoundBoxColor() const {
  if (LevelInformation && LevelInformation->Location && LevelInformation->Location->ColorMap) {
    return LevelInformation->Location->ColorMap->FoundBoxColor();
  }
  return engine::Color{1, 1, 1, 1};
}

// True means the level is finished, whether just now or earlier. The flag is tested first so that
// repeated calls, such as those from SolvePositions, start the ending only once.
bool SinglePlayerBroker::CheckCompleted() {
  if (Bootstrap::IsLevelFinished) return true;
  // A level being left is not completed on its way out.
  if (Bootstrap::IsLevelExiting) return false;
  if (!LevelInformation || !LevelInformation->Puzzle || !LevelInformation->Puzzle->IsPuzzleCompleted()) return false;
  CompleteTheGame(false, true);
  return true;
}

// Neither argument has an effect. There is no check here against a second call; CheckCompleted's
// flag test provides it.
void SinglePlayerBroker::CompleteTheGame(bool /*isForced*/, bool /*showCompleteScreen*/) {
  if (ChallengePromoButton* promotion = ChallengePromoButton::FindInstance()) promotion->FlushEvent(false);
  Bootstrap::IsLevelFinished = true;
  Bootstrap::LockGameplay();
  StartRoutine(LevelCompleteRoutine());
  if (LevelInformation) Tracking::TrackPuzzleCompleted(*LevelInformation);
  // A failure in the word preview is swallowed so that the win sound still plays.
  try {
    if (SelectedWordView* preview = SelectedWordView::FindInstance()) preview->WordNotFound(false);
  } catch (...) {
  }
  if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::Win);
}

engine::Routine SinglePlayerBroker::LevelCompleteRoutine() {
  // Compared before the popup moves the stored level on, so this is the level just finished, not
  // the next one.
  if (LSh::CurrentLevel() == 25) SplashView::DestroyAnim();
  GameplayNavigation::CloseAllPopups();
  MenuDisplayUtility::LevelFinished(true);
  co_await engine::WaitForSeconds(kCompleteDelaySeconds);
  // The board goes with its reward effect; the level-complete popup then moves the stored level on.
  if (CrosswordDrawer* drawer = CrosswordDrawer::FindInstance()) {
    // The drawer needs this broker for its list of boxes, and opens the popup only after they are
    // gone.
    drawer->Remove(this, [] { OpenLevelComplete(); }, true, false);
  } else {
    OpenLevelComplete();
  }
}

void SinglePlayerBroker::OpenLevelComplete() { LevelCompleteView::Open(); }

void SinglePlayerBroker::ExitTheGame() {
  // The board is swept out without reward before the main screen returns.
  auto toMain = [] {
    SplashView::SwitchToMain();
    GameplayNavigation::ToScreen<MainView>();
  };
  if (CrosswordDrawer* drawer = CrosswordDrawer::FindInstance()) {
    drawer->Remove(this, toMain, false, false);
  } else {
    toMain();
  }
}

void SinglePlayerBroker::SaveProgress() {
  if (LevelInformation && LevelInformation->Puzzle) SinglePlayerProgress::SaveLevelProgress(*LevelInformation->Puzzle);
}

// With LevelInformation empty, SaveProgress does nothing and CheckCompleted returns false until
// the next Initialize. The view lists stay as they are; Initialize clears them.
void SinglePlayerBroker::Flush() {
  Bootstrap::IsLevelFinished = false;
  LevelInformation.reset();
  LastPuzzle.reset();
  submittedWords.clear();
}
