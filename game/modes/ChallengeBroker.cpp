/*
 * Runs a challenge game from solved words and cells to its stored result and the screen that
 * follows. Words and single cells go to the judge, which marks the board, and then to the scorer;
 * after each of them the board is checked for completion. The end passes through CompleteTheGame,
 * where Bootstrap::IsLevelFinished guards against a second run until Initialize clears it. The
 * record is updated and saved there first, and a routine then waits, clears the board and opens
 * the next view. That routine and its callbacks decide nothing about the result.
 */
#include "game/modes/ChallengeBroker.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/ProcessState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/config/AB.h"
#include "game/config/Expeditions.h"
#include "game/content/BackgroundImageService.h"
#include "game/core/AudioService.h"
#include "game/core/Common.h"
#include "game/core/DescriptiveError.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/gameplay/managers/CrosswordDrawer.h"
#include "game/gameplay/managers/SolutionManager.h"
#include "game/gameplay/ui/SelectedWordView.h"
#include "game/gameplay/ui/LevelCompleteView.h"
#include "game/modes/ChallengeNavigation.h"
#include "game/modes/ChallengeInterPopupView.h"
#include "game/modes/ChallengeSolutionManager.h"
#include "game/modes/DailyChallengesData.h"
#include "game/modes/GameLockView.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "game/tracking/Tracking.h"
#include "game/ui/MainView.h"
#include "game/ui/MenuDisplayUtility.h"
#include "game/ui/SplashView.h"

bool ChallengeBroker::Starting = false;

namespace {
// Registered during static initialisation; a process reset thereby also clears the flag, which
// would otherwise outlive the game that set it.
const bool kResetHooked = engine::OnProcessReset([] { ChallengeBroker::Starting = false; });

// Swallows every exception, so a failing lock view cannot stop the remaining steps of ending or
// leaving a game.
void HideLock() {
  try {
    if (GameLockView* lock = GameLockView::FindInstance()) lock->Stop();
  } catch (...) {
  }
}

bool ExpeditionsOn() {
  try {
    return AB::IsOn<Expeditions>();
  } catch (const std::exception&) {
    // A setting that cannot be read counts as off, which leads to the plain intermission path.
    return false;
  }
}

void ToMainScreen() {
  SplashView::SwitchToMain();
  GameplayNavigation::ToScreen<MainView>();
}
}  // namespace

std::shared_ptr<Challenge> ChallengeBroker::Challenge() {
  // Once taken, the record is kept even if the active challenge changes; Initialize drops it so
  // that the next game picks up the current one.
  if (!challenge) challenge = LSh::ActiveChallenge;
  return challenge;
}

SolutionManager* ChallengeBroker::Judge() const {
  // The scene's own reference wins; the search is the fallback.
  if (SolutionManager* judge = solutionManager.Get()) return judge;
  return SolutionManager::FindInstance();
}

engine::Color ChallengeBroker::FoundBoxColor() const {
  if (LevelInformation && LevelInformation->Location && LevelInformation->Location->ColorMap)
    return LevelInformation->Location->ColorMap->FoundBoxColor();
  return engine::Color{1, 1, 1, 1};
}

void ChallengeBroker::Initialize() {
  Bootstrap::IsLevelFinished = false;
  challenge.reset();
  CrosswordBoxViews.clear();
  CrosswordLetterViews.clear();
}

void ChallengeBroker::SolveWord(const std::string& word) {
  // Comes before the guards, so the preview gets its letters even when there is no puzzle or
  // judge.
  if (SelectedWordView* preview = SelectedWordView::FindInstance()) preview->CreateLetters();
  if (!LevelInformation || !LevelInformation->Puzzle) return;
  SolutionManager* judge = Judge();
  if (!judge) return;
  const SolveWordResult result = judge->SolveTheWord(LevelInformation->Puzzle, word, FoundBoxColor());
  // Only a newly added word scores. Any other result leaves the scorer alone, though completion is
  // still checked below.
  if (result == SolveWordResult::Added) {
    for (const auto& cell : CreateSolvedPositionsForWord(word, false)) SycnSolvedPosition(cell);
  }
  CheckCompleted();
}

CrosswordBoxView* ChallengeBroker::SolvePosition(engine::Vector2Int position, bool /*save*/, bool shouldDraw) {
  CrosswordBoxView* box = nullptr;
  if (SolutionManager* judge = Judge(); judge && LevelInformation && LevelInformation->Puzzle)
    box = judge->SolvePosition(*LevelInformation->Puzzle, position, FoundBoxColor(), engine::Vector2{}, shouldDraw, false);
  // Unlike a word, a single cell is reported to the scorer whatever the judge returned, so a null
  // box does not mean that nothing was scored.
  SycnSolvedPosition(position);
  CheckCompleted();
  return box;
}

void ChallengeBroker::SolvePositions(const std::vector<engine::Vector2Int>& positions) {
  // Each cell checks for completion, so the game can end partway through the list; the remaining
  // cells are still processed, and the end does not run again.
  for (const auto& position : positions) SolvePosition(position, true, false);
}

bool ChallengeBroker::CheckCompleted() {
  // True after any end, including a forced one with an unfilled board.
  if (Bootstrap::IsLevelFinished) return true;
  if (!LevelInformation || !LevelInformation->Puzzle || !LevelInformation->Puzzle->IsPuzzleCompleted()) return false;
  CompleteTheGame(false, true);
  return true;
}

void ChallengeBroker::SycnSolvedPosition(engine::Vector2Int position) {
  if (ChallengeSolutionManager* scorer = challengeSolutionManager.Get()) scorer->Solve(position, true);
}

std::vector<engine::Vector2Int> ChallengeBroker::CreateSolvedPositionsForWord(const std::string& word, bool) const {
  if (!LevelInformation || !LevelInformation->Puzzle) return {};
  return LevelInformation->Puzzle->GetPositionsForWord(word).value_or(CellList{});
}

void ChallengeBroker::CompleteTheGame(bool isForced, bool showCompleteScreen) {
  // The end is decided once; a back press while it plays must not turn a win into a loss.
  if (Bootstrap::IsLevelFinished) return;
  // Set before any other work, so a call that comes back here during the steps below returns at
  // once.
  Bootstrap::IsLevelFinished = true;
  Bootstrap::LockGameplay();
  const std::shared_ptr<::Challenge> record = Challenge();
  const ChallengeSolutionManager* scorer = challengeSolutionManager.Get();
  const int mine = scorer ? scorer->MyScore : 0;
  const int other = scorer ? scorer->OtherScore : 0;
  if (record) {
    // A tie is a loss: 20 against 20 fails, 21 against 20 wins. A forced end loses even with a
    // lead, and without a scorer the scores are 0 to 0, also a loss.
    if (mine <= other || isForced) {
      record->IsWonLastGame = false;
      record->IsWon = false;
      record->InterCount = 0;
      record->TargetInterCount = 1;
    } else {
      LS::Milestone(Milestone::ChallengeWinned);
      record->IsWonLastGame = true;
      record->InterCount = 0;
      record->TargetInterCount = 0;
      // Compared before the increment below. In a run of 5 levels, a win at level 5 sets IsWon and
      // leaves CurrentLevel at 6; incrementing first would finish the run after level 4.
      if (record->CurrentLevel == record->TotalLevelNumber) {
        LS::AddEvent(GameEvent::FirstChallengePlayed);
        record->IsWon = true;
      }
      record->CurrentLevel += 1;
    }
    SaveChallenge();
  }
  if (showCompleteScreen) StartRoutine(ShowLevelCompleteScreen(isForced));
  if (LevelInformation) Tracking::TrackPuzzleCompleted(*LevelInformation);
  // The record already holds the result and, after a win, the next level number.
  if (record) Tracking::TrackChallengeGameComplete(*record, ChallengeSolutionManager::Interval);
  HideLock();
  try {
    if (SelectedWordView* preview = SelectedWordView::FindInstance()) preview->WordNotFound(false);
  } catch (...) {
  }
  BackgroundImageService::DownloadNextChallengeImage();
}

void ChallengeBroker::SaveChallenge() {
  const std::shared_ptr<::Challenge> record = Challenge();
  if (!record) return;
  // Daily challenges and expeditions are stored in different places; the list of completed
  // expeditions concerns the latter alone.
  if (!record->IsExpedition) {
    DailyChallengesData::SaveDailyChallenge(record);
    return;
  }
  if (record->IsWon) {
    std::vector<int> completed = LS::Get(SKe::CompletedExpeditions).value_or(std::vector<int>{});
    // A location is completed once, however often its final game is reported.
    if (std::find(completed.begin(), completed.end(), record->GoldAmountOrCardId) == completed.end()) {
      completed.push_back(record->GoldAmountOrCardId);
      LS::Set(SKe::CompletedExpeditions, std::optional<std::vector<int>>(completed));
    }
  }
  // Stores a copy of the record, so a later change to it needs another save.
  LS::Set(SKe::CurrentExpedition, std::optional<::Challenge>(*record));
}

void ChallengeBroker::ExitTheGame() {
  if (Bootstrap::IsLevelFinished) return;
  // After the countdown, leaving is a forced end and counts as a loss. During it, the code below
  // goes straight to the main screen and leaves level and win fields as they are.
  if (!Starting) {
    CompleteTheGame(true, true);
    return;
  }
  GameplayNavigation::CloseAllPopups();
  ToMainScreen();
  HideLock();
  if (const std::shared_ptr<::Challenge> record = LSh::ActiveChallenge) {
    record->TargetInterCount = 0;
    if (record->IsExpedition) {
      LS::Set(SKe::CurrentExpedition, std::optional<::Challenge>(*record));
    } else {
      DailyChallengesData::SaveDailyChallenge(record);
    }
  }
}

std::int32_t ChallengeBroker::PowerUpAmount(PowerUpType type) {
  const std::shared_ptr<::Challenge> record = Challenge();
  if (!record || !record->HintAmounts) throw std::out_of_range("ChallengeBroker: the challenge has no hint allowance");
  // A type without an entry throws as well, so a caller cannot mistake a missing allowance for
  // zero hints.
  return record->HintAmounts->at(type);
}

// After the delay one of three ways is chosen: a fully won daily run opens the complete view, an
// unforced end with expeditions on plays the collecting animation, and everything else goes to the
// intermission. A won expedition therefore takes one of the last two.
engine::Routine ChallengeBroker::ShowLevelCompleteScreen(bool isForced) {
  GameplayNavigation::CloseAllPopups();
  MenuDisplayUtility::LevelFinished(true);
  co_await engine::WaitForSeconds(kEndDelaySeconds);
  const std::shared_ptr<::Challenge> record = Challenge();
  // The drawer receives callbacks that may run after this object is gone; they go through this
  // reference and do nothing if it is empty.
  engine::Ref<ChallengeBroker> self(this);
  CrosswordDrawer* drawer = CrosswordDrawer::FindInstance();
  if (record && record->IsWon && !record->IsExpedition) {
    auto open = [self] {
      if (auto* broker = self.Get()) broker->OpenLevelComplete();
    };
    if (drawer) drawer->Remove(this, open, true, false);
    else open();
    co_return;
  }
  // This asks for the feature setting, not the kind of record, so daily games and games lost on a
  // full board come here too.
  if (ExpeditionsOn() && !isForced) {
    auto collect = [self] {
      if (auto* broker = self.Get()) broker->StartRoutine(broker->CollectBrill());
    };
    if (drawer) drawer->Remove(this, collect, false, true);
    else collect();
    co_return;
  }
  auto open = [self] {
    if (auto* broker = self.Get()) broker->OpenIntermission();
  };
  if (drawer) drawer->Remove(this, open, false, false);
  else open();
}

engine::Routine ChallengeBroker::CollectBrill() {
  co_await engine::WaitForSeconds(3.f);
  // Held as references because particles or avatars may disappear during the waits below; each is
  // checked again before use.
  std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Ref<engine::RectTransform>>> flying;
  engine::Scene& scene = gameObject().scene();
  for (engine::GameObject* red : scene.FindGameObjectsWithTag("TinyRed")) flying.emplace_back(red, otherAvatar);
  for (engine::GameObject* green : scene.FindGameObjectsWithTag("TinyGreen")) flying.emplace_back(green, myAvatar);
  // Shuffles from the last slot down, so that red and green particles leave mixed instead of one
  // colour after the other.
  for (std::size_t i = flying.size(); i > 1; --i)
    std::swap(flying[i - 1], flying[static_cast<std::size_t>(Common::Random().Next(static_cast<int>(i)))]);
  int index = 0;
  for (auto& [object, target] : flying) {
    ++index;
    engine::GameObject* particle = object.Get();
    engine::RectTransform* goal = target.Get();
    if (particle && goal) {
      auto move = engine::Tweens::Move(particle->transform(), goal->position(), 1.f);
      move->SetEase(engine::Ease::InBack);
      // Every fourth particle plays the sound on arrival: 40 particles give at most 10 sounds
      // instead of 40 overlapping ones.
      if (index % 4 == 0) move->OnComplete([] {
        if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::Coins4);
      });
      engine::Tweens::Scale(particle->transform(), 0.6f, 1.1f);
    }
    // Staggers the starts: 100 particles take at least a second to set off.
    co_await engine::WaitForSeconds(0.01f);
  }
  // Outlasts the final particle's move of 1 second and scaling of 1.1 seconds, so none is
  // destroyed in flight.
  co_await engine::WaitForSeconds(2.f);
  for (auto& [object, target] : flying)
    if (engine::GameObject* particle = object.Get()) engine::Destroy(particle);
  OpenIntermission();
}

void ChallengeBroker::OpenLevelComplete() {
  UINavigation* navigation = GameplayNavigation::Navigation();
  // Checked first because a scene may lack the view; the player then lands on the main screen
  // instead of staying on a finished board.
  if (!ChallengeNavigation::Has<LevelCompleteView>(navigation)) {
    ToMainScreen();
    return;
  }
  LevelCompleteView::Open();
}

void ChallengeBroker::OpenIntermission() {
  UINavigation* navigation = GameplayNavigation::Navigation();
  if (!ChallengeNavigation::Has<ChallengeInterPopupView>(navigation)) {
    ToMainScreen();
    return;
  }
  // Set before opening, so the popup already finds it when it appears.
  ChallengeInterPopupView::IsGameEnd = true;
  ChallengeInterPopupView::Open();
}
