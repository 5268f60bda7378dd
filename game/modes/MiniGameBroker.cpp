/*
 * Runs a one-word round from setup to reward. Initialize builds the puzzle, StartGame launches the
 * clock routine, and that routine idles until StartTheGame marks the level as started. Typed
 * words, solved positions and timed free reveals all end in CheckCompleted, and a full puzzle
 * leads to CompleteTheGame, which settles the gold once and opens the panel.
 * Bootstrap::IsLevelFinished is the shared signal that stops the clock and blocks a second
 * completion. Leaving keeps the remaining time and the reveal count in this object, so a later
 * entry can resume.
 */
#include "game/modes/MiniGameBroker.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/scene/Scene.h"
#include "engine/core/Time.h"
#include "engine/scene/Waits.h"
#include "game/config/Config.h"
#include "game/config/GemConfig.h"
#include "game/content/CrosswordPuzzleRepository.h"
#include "game/content/LetterText.h"
#include "game/content/WorldTourData.h"
#include "game/core/AS.h"
#include "game/core/AudioService.h"
#include "game/core/DescriptiveError.h"
#include "game/economy/Wallet.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/gameplay/managers/CrosswordDrawer.h"
#include "game/gameplay/managers/SolutionManager.h"
#include "game/gameplay/powerups/Hint.h"
#include "game/gameplay/ui/CrosswordBoxView.h"
#include "game/gameplay/ui/LevelCompleteView.h"
#include "game/gameplay/ui/SelectedWordView.h"
#include "game/gameplay/ui/WheelView.h"
#include "game/modes/MiniLevelService.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/ProgressItemType.h"
#include "game/storage/SKe.h"
#include "game/tracking/Tracking.h"
#include "game/ui/MainView.h"
#include "game/ui/MenuDisplayUtility.h"
#include "game/ui/ProgressItem.h"
#include "game/ui/SplashView.h"

// The level whose round was last started. It stays set after leaving, which is how a return to
// that level skips the start button.
std::int32_t MiniGameBroker::MiniGameLevel = 0;
bool MiniGameBroker::IsStarted = false;
std::shared_ptr<CrosswordPuzzle> MiniGameBroker::LastPuzzle;
std::string MiniGameBroker::MiniGameWord;
std::vector<engine::Ref<CrosswordBoxView>> MiniGameBroker::ActedCrosswords;
std::int32_t MiniGameBroker::LastReward = 0;

namespace {

// These statics outlive any one broker, so a process reset has to put them back by hand.
const bool kResetHooked = engine::OnProcessReset([] {
  MiniGameBroker::MiniGameLevel = 0;
  MiniGameBroker::IsStarted = false;
  MiniGameBroker::LastPuzzle.reset();
  MiniGameBroker::MiniGameWord.clear();
  MiniGameBroker::ActedCrosswords.clear();
  MiniGameBroker::LastReward = 0;
});

void Play(AudioId id) {
  if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(id);
}

}  // namespace

// There are as many moments as letters, the last at 0 seconds, so a word nobody solves can be
// filled by reveals alone. Other word lengths have no entry and get no free letters.
const std::map<int, std::vector<int>>& MiniGameBroker::revealConfig() {
  static const std::map<int, std::vector<int>> config = {{5, {24, 18, 12, 6, 0}}, {6, {25, 20, 15, 10, 5, 0}}};
  return config;
}

// With a multiplier of 5, a largest wheel letter of 6 and a diminisher of 3, two reveals give 5 *
// 7 - 2 * 3 = 29. Nothing stops the result from going below zero; CompleteTheGame stores it only
// when it is positive.
std::int32_t MiniGameBroker::Reward(std::int32_t revealed) {
  return GemConfig::MiniGameWheelLetterMultiplier() * (LS::Get(SKe::MaxWheelLetter) + 1) -
         revealed * GemConfig::MiniGameNotFoundLetterDiminisher();
}

void MiniGameBroker::Start() {
  GameBroker::Start();
  EnsureStarted();
  if (!Bootstrap::IsMiniGame()) ShowStartButton(false);
}

// Reached from both Start and Initialize, whichever comes first. The flag lets only the first call
// through: a second would refill the clock of a running round and add another click handler.
void MiniGameBroker::EnsureStarted() {
  if (started) return;
  started = true;
  timeLeft = Config::MiniGameTime();
  actedCount = 0;
  if (engine::Button* button = startButton.Get()) {
    engine::Ref<MiniGameBroker> self(this);
    button->onClick().Add([self] {
      if (MiniGameBroker* broker = self.Get()) broker->StartTheGame();
    });
  }
}

void MiniGameBroker::ShowStartButton(bool shown) {
  if (engine::Button* button = startButton.Get()) button->gameObject().SetActive(shown);
}

void MiniGameBroker::ShowTime(std::int32_t seconds) {
  if (engine::Text* text = timerText.Get()) text->SetText(std::to_string(seconds));
}

engine::Color MiniGameBroker::FoundBoxColor() const {
  if (LevelInformation && LevelInformation->Location && LevelInformation->Location->ColorMap)
    return LevelInformation->Location->ColorMap->FoundBoxColor();
  return engine::Color{1, 1, 1, 1};
}

void MiniGameBroker::Initialize() {
  // The run's clock starts before the component's first frame when the first entry comes first.
  EnsureStarted();
  // The level is fixed here, and the clock routine and the start button work from this copy.
  levelId = LSh::CurrentLevel();
  Bootstrap::IsLevelFinished = false;
  CrosswordBoxViews.clear();
  CrosswordLetterViews.clear();
  std::string word = MiniLevelService::Get();
  if (word.empty()) throw std::runtime_error("the language has no mini-game words");
  std::shared_ptr<CrosswordPuzzle> puzzle = CrosswordPuzzleRepository::CreateMiniLevel(word);
  ::LevelInformation information;
  information.Location = WorldTourData::GetLocationForLevel(levelId);
  information.LevelId = levelId;
  information.Language = AS::Language;
  information.Level = puzzle->Level;
  information.Puzzle = puzzle;
  LevelInformation = information;
  LastPuzzle = puzzle;
  MiniGameWord = word;
  engine::Log::Error("Word is " + word);
  // The boxes belong to the previous board. actedCount is deliberately left alone, because
  // GameRoutine uses it to repeat the reveals on the new one.
  ActedCrosswords.clear();
  exited = false;
  // After a start at level 7, coming back to level 7 resumes at once, while level 8 shows the
  // button again.
  IsStarted = MiniGameLevel >= levelId;
  ShowStartButton(!IsStarted);
}

void MiniGameBroker::StartTheGame() {
  MiniGameLevel = levelId;
  IsStarted = true;
  ShowStartButton(false);
}

// Stops the earlier routine first, since two running clocks would both take seconds off timeLeft
// and reveal letters.
void MiniGameBroker::StartGame() {
  if (gameRoutine) StopRoutine(gameRoutine);
  gameRoutine = StartRoutine(GameRoutine());
}

void MiniGameBroker::RevealOne() {
  // The hint button is off in the mini game; its reveal serves the free letters.
  Hint* hint = Hint::Exists() ? Hint::Instance() : engine::FindObjectOfType<Hint>(true);
  if (!hint) return;
  // A reveal that completes the word is one of the game's reveals for its reward.
  revealing = true;
  CrosswordBoxView* box = hint->ActFree();
  // CompleteTheGame may already have run inside the call above, before this box could be listed;
  // the flag stood in for it there.
  revealing = false;
  if (box) ActedCrosswords.emplace_back(box);
}

engine::Routine MiniGameBroker::GameRoutine() {
  // On a return this is what was left of the round, not the full time.
  const std::int32_t totalSeconds = timeLeft;
  const auto found = revealConfig().find(static_cast<int>(LetterText::Length(MiniGameWord)));
  const std::vector<int> reveals = found != revealConfig().end() ? found->second : std::vector<int>{};
  ShowTime(totalSeconds);
  WheelView* wheel = WheelView::FindInstance();
  // StartTheGame ends this wait by raising MiniGameLevel. Until then the wheel is scaled to
  // nothing every frame, so no letters can be seen before the clock runs.
  while (MiniGameLevel < levelId) {
    if (wheel) wheel->transform().SetLocalScale({0.f, 0.f});
    co_await engine::NextFrame();
  }
  // The scale and the letter positions are set again over four frames before the wheel is shown.
  for (int frame = 0; frame < 4; ++frame) {
    if (wheel) {
      wheel->transform().SetLocalScale({1.f, 1.f});
      wheel->UpdateLetterPositions(true);
    }
    co_await engine::NextFrame();
  }
  if (CrosswordDrawer* drawer = CrosswordDrawer::FindInstance()) drawer->ShowWheel();
  // The free reveals of an earlier entry at this level go to the new word at once.
  for (std::int32_t i = 0; i < actedCount; ++i) {
    // The count is not raised here, as these reveals were already counted in the earlier entry.
    RevealOne();
    co_await engine::NextFrame();
  }
  // Each tick is counted from the clock's start, so late frames do not stretch the game.
  const double begin = engine::Time::time();
  for (std::int32_t i = 1; i <= totalSeconds; ++i) {
    co_await engine::WaitUntil([begin, i] { return engine::Time::time() >= begin + i; });
    // The round may have been won or left during the wait, and then this tick must change nothing.
    if (Bootstrap::IsLevelFinished || exited) co_return;
    const std::int32_t left = totalSeconds - i;
    ShowTime(left);
    duration = i;
    // A five-letter round left with 20 seconds continues with the reveals at 18, 12, 6 and 0. The
    // first value tested is one below the starting time, so a round left at exactly 18 does not
    // reveal that letter twice: it is already in actedCount.
    if (std::find(reveals.begin(), reveals.end(), left) != reveals.end()) {
      ++actedCount;
      RevealOne();
      // The reveal that completes the word ends the game, whose clock is reset for the next one.
      if (Bootstrap::IsLevelFinished) co_return;
    }
    // Keeps the remaining time in the object after every tick, which is what the next entry starts
    // from.
    --timeLeft;
  }
}

void MiniGameBroker::SolveWord(const std::string& word) {
  if (SelectedWordView* preview = SelectedWordView::FindInstance()) preview->CreateLetters();
  if (LevelInformation && LevelInformation->Puzzle)
    if (SolutionManager* judge = SolutionManager::FindInstance())
      judge->SolveTheWord(LevelInformation->Puzzle, word, FoundBoxColor());
  CheckCompleted();
}

// The save argument is ignored. The result is null when there is no judge or no puzzle, and
// completion is checked either way.
CrosswordBoxView* MiniGameBroker::SolvePosition(engine::Vector2Int position, bool /*save*/, bool shouldDraw) {
  CrosswordBoxView* box = nullptr;
  SolutionManager* judge = SolutionManager::FindInstance();
  if (judge && LevelInformation && LevelInformation->Puzzle)
    box = judge->SolvePosition(*LevelInformation->Puzzle, position, FoundBoxColor(), engine::Vector2{}, shouldDraw, false);
  CheckCompleted();
  return box;
}

// Completion is checked after each position, but the remaining ones are still passed on once the
// word is full.
void MiniGameBroker::SolvePositions(const std::vector<engine::Vector2Int>& positions) {
  for (const engine::Vector2Int& position : positions) SolvePosition(position, true, true);
}

// Also true for a level that had finished before the call, without completing it again.
bool MiniGameBroker::CheckCompleted() {
  if (Bootstrap::IsLevelFinished) return true;
  if (LevelInformation && LevelInformation->Puzzle && LevelInformation->Puzzle->IsPuzzleCompleted()) {
    CompleteTheGame(false, true);
    return true;
  }
  return false;
}

// Settles the round in one go, in an order that matters: the reward is worked out while the list
// of revealed boxes is intact, and the finished flag is set before the closing routine starts. The
// guard on that flag keeps the gold from being paid twice.
void MiniGameBroker::CompleteTheGame(bool /*isForced*/, bool /*showCompleteScreen*/) {
  if (Bootstrap::IsLevelFinished) return;
  IsStarted = false;
  timeLeft = kResetSeconds;
  actedCount = 0;
  // Decided here, so it is stored here: the panel only shows it, and nothing after this loses it.
  std::int32_t revealed = revealing ? 1 : 0;
  for (const auto& box : ActedCrosswords)
    if (box) ++revealed;
  // If four boxes are listed and a fifth reveal is what completed the word, revealed is 4 + 1 = 5.
  LastReward = Reward(revealed);
  if (LastReward > 0) Wallet::StoreEarnedGold(LastReward);
  ProgressItem::AddActed(ProgressItemType::MiniGame, LSh::CurrentLevel());
  Bootstrap::IsLevelFinished = true;
  Bootstrap::LockGameplay();
  StartRoutine(LevelCompleteRoutine());
  Tracking::TrackOneWordChallenge(LSh::CurrentLevel(), duration, MiniGameWord, LastReward);
  try {
    // By now the result is stored, so an exception from the preview is dropped and the win sound
    // still plays.
    if (SelectedWordView* preview = SelectedWordView::FindInstance()) preview->WordNotFound(false);
  } catch (...) {
  }
  Play(AudioId::Win);
}

engine::Routine MiniGameBroker::LevelCompleteRoutine() {
  GameplayNavigation::CloseAllPopups();
  MenuDisplayUtility::LevelFinished(false);
  co_await engine::WaitForSeconds(kCompleteWaitSeconds);
  if (engine::GameObject* timer = timerContainer.Get()) timer->SetActive(false);
  // With a drawer present, the panel is opened from the callback given to the board's removal;
  // without one it opens directly.
  if (CrosswordDrawer* drawer = CrosswordDrawer::FindInstance())
    drawer->Remove(this, [] { LevelCompleteView::Open(); }, true, false);
  else
    LevelCompleteView::Open();
  for (const auto& ref : ActedCrosswords)
    if (CrosswordBoxView* box = ref.Get()) box->NoReward();
}

// Leaves timeLeft, actedCount and MiniGameLevel as they are, since the next entry resumes from
// them.
void MiniGameBroker::ExitTheGame() {
  IsStarted = false;
  exited = true;
  auto toMain = [] {
    SplashView::SwitchToMain();
    GameplayNavigation::ToScreen<MainView>();
  };
  if (CrosswordDrawer* drawer = CrosswordDrawer::FindInstance())
    drawer->Remove(this, toMain, false, false);
  else
    toMain();
  ShowStartButton(false);
  if (gameRoutine) StopRoutine(gameRoutine);
  // The routine may have been stopped while it still held the wheel at zero scale, and nothing
  // else here would bring it back.
  if (WheelView* wheel = WheelView::FindInstance()) wheel->transform().SetLocalScale({1.f, 1.f});
}

// Drops the board and its puzzle but not the clock, the reveal count or the started level.
void MiniGameBroker::Flush() {
  Bootstrap::IsLevelFinished = false;
  CrosswordBoxViews.clear();
  CrosswordLetterViews.clear();
  LevelInformation.reset();
  LastPuzzle.reset();
}
