/*
 * Runs the level screen from opening to closing. OnViewOpen resets what the last level left, locks
 * play and starts the set-up routine of Bootstrap::GameMode. That routine builds the manager list,
 * waits for what its mode needs, has the broker load the level (the quiz has none), initialises
 * the managers and sets levelLaidOut. OnBackClick reads this flag to choose between dropping an
 * unfinished set-up and leaving through the broker. OnViewClose stops the routine first and then
 * the managers.
 */
#include "game/gameplay/GameplayView.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/Waits.h"
#include "game/ads/AdsService.h"
#include "game/content/CrosswordPuzzleRepository.h"
#include "game/content/LevelServerHelper.h"
#include "game/content/WorldTourData.h"
#include "game/core/AudioService.h"
#include "game/core/DescriptiveError.h"
#include "game/core/ScreenCommon.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameBroker.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/gameplay/GameplayViewsManager.h"
#include "game/gameplay/IncenseManager.h"
#include "game/gameplay/SinglePlayerBroker.h"
#include "game/modes/ChallengeBroker.h"
#include "game/modes/ChallengeGameStartManager.h"
#include "game/modes/ChallengeLevelManager.h"
#include "game/modes/ChallengeSolutionManager.h"
#include "game/modes/GameLockView.h"
#include "game/modes/MiniGameBroker.h"
#include "game/modes/GrammarQuestionManager.h"
#include "game/modes/ReportBroker.h"
#include "game/gameplay/managers/CrosswordDrawer.h"
#include "game/gameplay/managers/DragManager.h"
#include "game/gameplay/managers/GameplayActionsManager.h"
#include "game/gameplay/managers/LineManager.h"
#include "game/gameplay/managers/SolutionManager.h"
#include "game/gameplay/managers/UltraPuzzleHelper.h"
#include "game/gameplay/managers/WheelManager.h"
#include "game/gameplay/ui/CrosswordView.h"
#include "game/gameplay/ui/HypeMessageView.h"
#include "game/gameplay/ui/SelectedWordView.h"
#include "game/services/RemoteProgressService.h"
#include "game/core/AS.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "game/tracking/Tracking.h"
#include "game/tracking/TrackingManager.h"
#include "game/ui/InGameProgressService.h"
#include "game/ui/MainView.h"
#include "game/ui/MenuDisplayUtility.h"
#include "game/ui/SplashView.h"

namespace {
// An unset reference is skipped, so the scene may leave an optional object out.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Can return null when there is no audio service, so callers check the result before playing
// anything.
AudioService* Audio() { return AudioService::Exists() ? AudioService::Instance() : AudioService::FindInstance(); }
}  // namespace

void GameplayView::OnViewOpen() {
  GameView::OnViewOpen();
  // A failure while hiding the old message is swallowed so that the screen still opens.
  try {
    if (hypeMessageView) hypeMessageView->HideMessageImmediate();
  } catch (...) {
  }
  engine::Resources::UnloadUnusedAssets();
  // Undoes what ConfigureReport leaves behind, the word in its report position and the report
  // container showing, because this one view serves every mode.
  if (selectedWordView) selectedWordView->ToNormalPosition();
  SetActive(reportContainer, false);
  // A word report hides the board; every other mode shows it.
  if (crosswordView) crosswordView->gameObject().SetActive(!Bootstrap::IsReport());
  SetActive(boardArea, !Bootstrap::IsReport());
  // OnBackClick sets this when a level is left and then ignores further back presses; left true,
  // it would block back in the next level.
  Bootstrap::IsLevelExiting = false;
  // Play stays locked through the set-up. The mini game and the missing-word report unlock it at
  // the end of their own routines.
  Bootstrap::LockGameplay();
  MenuDisplayUtility::GamePlay();
  AdsService::LoadInterstitialAd();
  if (solutionManager) solutionManager->Restart();
  // Cleared before a set-up starts, so that back never takes the previous level's layout for this
  // one's.
  levelLaidOut = false;

  switch (Bootstrap::GameMode) {
    case GameMode::SinglePlayer:
      // Without the mode's broker no set-up starts, but the banner, screen and progress calls
      // after the switch still run.
      if (InitializeWith<SinglePlayerBroker>("SinglePlayerBroker")) StartSetUp(ConfigureSinglePlayerGame());
      break;
    case GameMode::Challenge:
      if (InitializeWith<ChallengeBroker>("ChallengeBroker")) StartChallengeGame();
      break;
    case GameMode::GrammarQuiz:
      StartSetUp(ConfigureGrammarQuiz());
      break;
    case GameMode::Report:
      if (InitializeWith<ReportBroker>("ReportBroker")) StartSetUp(ConfigureReport());
      break;
    case GameMode::MiniGame:
      if (InitializeWith<MiniGameBroker>("MiniGameBroker")) StartSetUp(ConfigureMiniGame());
      break;
    default:
      engine::Log::Error(std::string("GameplayView: no broker for the game mode ") +
                         std::string(EnumName(Bootstrap::GameMode)));
      break;
  }

  AdsService::ShowBannerAd(AdsPlacement::SinglePlayerBanner);
  ScreenCommon::ScreenNeverSleep();
  RemoteProgressService::Flush();
}

void GameplayView::Initialize(GameBroker* broker) {
  gameBroker = broker;
  Bootstrap::CurrentBroker = broker;
  SetActive(safeArea, true);
}

void GameplayView::StartSetUp(engine::Routine routine) {
  // Only one set-up may run at a time: two would both write to managers and levelLaidOut.
  if (setUpRoutine) StopRoutine(setUpRoutine);
  setUpRoutine = StartRoutine(std::move(routine));
}

void GameplayView::BuildSinglePlayerList() {
  managers.clear();
  // The order matters, since InitializeManagers initialises and switches on the entries in this
  // sequence. Entries the scene does not provide are left out.
  const std::vector<IGameElement*> list = {butterflyManager.Get(),
                                           selectedWordView.Get(), crosswordView.Get(),     lineManager.Get(),
                                           dragManager.Get(),      gameplayActionsManager.Get(), trackingManager.Get(),
                                           wheelManager.Get(),     incenseManager.Get(),    puzzleHelper.Get()};
  for (IGameElement* entry : list)
    if (entry) managers.emplace_back(entry);
}

engine::Routine GameplayView::ConfigureSinglePlayerGame() {
  try {
    if (auto* path = InGameProgressService::FindInstance()) path->Setup();
    BuildSinglePlayerList();
    SetActive(miniGameTimer, false);
    SetActive(multiplayerBoxView, false);
    const int level = LSh::CurrentLevel();
    co_await SplashView::SwitchLocation();
    SplashView::SetAnimation();

    const std::string levelsetName = LS::Get(SKe::LevelsetName);
    // A download starts only when a levelset is named and its level is not there yet. The wait is
    // capped at 3 s, so a slow server cannot hold the player on the splash.
    if (!levelsetName.empty() && !CrosswordPuzzleRepository::LevelsetLevelExists(levelsetName)) {
      engine::Task<void> download = LevelServerHelper::DownloadLevel(AS::Language, levelsetName, level);
      co_await BrindleBehaviour::WaitForTask(download, kLevelDownloadTimeoutSeconds);
    }

    // Has to come before LayOutBoard: GameplayObject::Initialize throws when the broker has no
    // LevelInformation, and this call fills it.
    gameBroker->Initialize();
    LayOutBoard();
    UltraPuzzleHelper::Configure();
    if (CrosswordDrawer* drawer = CrosswordDrawer::FindInstance()) drawer->Draw(gameBroker.Get());
    // Set only once board and managers are ready, because from here on back leaves through the
    // broker's ExitTheGame instead of just stopping the routine.
    levelLaidOut = true;
    GameplayViewsManager::ShowGameStartView();
    StartMusic();
  } catch (...) {
    // An error before levelLaidOut is set leaves it false, so back then goes straight to the main
    // screen without ExitTheGame or tracking.
    DescriptiveError::Log(std::current_exception(), "GameplayView.ConfigureSinglePlayerGame");
  }
}

void GameplayView::StartChallengeGame() {
  StartSetUp(ConfigureChallengeGame());
  if (AudioService* audio = Audio()) audio->PlaySound(AudioId::NewFantasyClick2);
}

void GameplayView::BuildChallengeList() {
  managers.clear();
  // Compared with single play, this list has the challenge's start, solution and level managers
  // and lacks the butterfly, incense and puzzle helper entries.
  const std::vector<IGameElement*> list = {selectedWordView.Get(),          crosswordView.Get(),
                                           lineManager.Get(),               dragManager.Get(),
                                           gameplayActionsManager.Get(),    trackingManager.Get(),
                                           wheelManager.Get(),              challengeGameStartManager.Get(),
                                           challengeSolutionManager.Get(),  challengeLevelManager.Get()};
  for (IGameElement* entry : list)
    if (entry) managers.emplace_back(entry);
}

engine::Routine GameplayView::ConfigureChallengeGame() {
  try {
    // A report of a type other than WordMissing switches the wheel off, so the challenge switches
    // it back on.
    if (wheelView) wheelView->gameObject().SetActive(true);
    ChallengeBroker::Starting = true;
    BuildChallengeList();
    SetActive(miniGameTimer, false);
    SetActive(multiplayerBoxView, true);
    if (gameLockView) gameLockView->HardLock(true);
    gameBroker->Initialize();
    if (toasMessageView) toasMessageView->gameObject().SetActive(false);
    if (ChallengeLevelManager* levels = challengeLevelManager.Get()) {
      // Initialised and switched on ahead of the wait below. As it is also on the manager list,
      // InitializeManagers calls its Initialize a second time.
      levels->Initialize(gameBroker.Get());
      levels->gameObject().SetActive(true);
    }
    // A time-out of 0 means no limit: the routine stays here until the bag holds a non-null
    // "CurrentLevel", or until back or closing the screen stops it.
    co_await gameBroker->WaitForInformation("CurrentLevel", 0.f);
    LayOutBoard();
    if (CrosswordDrawer* drawer = CrosswordDrawer::FindInstance()) drawer->Draw(gameBroker.Get());
    levelLaidOut = true;
    if (ChallengeGameStartManager* start = challengeGameStartManager.Get()) start->StartTheGame();
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "GameplayView.ConfigureChallengeGame");
  }
}

engine::Routine GameplayView::ConfigureGrammarQuiz() {
  try {
    if (auto* path = InGameProgressService::FindInstance()) path->Setup();
    managers.clear();
    SetActive(miniGameTimer, false);
    SetActive(multiplayerBoxView, false);
    co_await SplashView::SwitchLocation();
    SplashView::SetAnimation();
    // The quiz has no broker: the playing area shows for its card alone.
    SetActive(safeArea, true);
    GrammarQuestionManager* quiz = engine::FindObjectOfType<GrammarQuestionManager>(true);
    if (quiz) managers.emplace_back(static_cast<IGameElement*>(quiz));
    InitializeManagers();
    // Back does not read this flag for a quiz, which returns to the menu before the check; here it
    // only answers IsLevelLaidOut.
    levelLaidOut = true;
    if (!quiz || !quiz->Draw()) {
      // No question for this level (or none in this language): back to the menu, once the screen is up.
      co_await engine::NextFrame();
      // Replacing the screen brings OnViewClose, which stops setUpRoutine, the very routine
      // running here, so no work may follow this call.
      ToMainScreen();
      co_return;
    }
    StartMusic();
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "GameplayView.ConfigureGrammarQuiz");
  }
}

engine::Routine GameplayView::ConfigureMiniGame() {
  try {
    if (auto* path = InGameProgressService::FindInstance()) path->Setup();
    managers.clear();
    for (IGameElement* entry :
         std::vector<IGameElement*>{selectedWordView.Get(), crosswordView.Get(), lineManager.Get(), dragManager.Get(),
                                    gameplayActionsManager.Get(), trackingManager.Get(), wheelManager.Get()})
      if (entry) managers.emplace_back(entry);
    SetActive(miniGameTimer, true);
    SetActive(multiplayerBoxView, false);
    co_await SplashView::SwitchLocation();
    SplashView::SetAnimation();
    gameBroker->Initialize();
    LayOutBoard();
    if (CrosswordDrawer* drawer = CrosswordDrawer::FindInstance()) drawer->Draw(gameBroker.Get());
    levelLaidOut = true;
    // The game is started before play is unlocked, so no word can be entered into a mini game that
    // is not running yet.
    if (auto* mini = dynamic_cast<MiniGameBroker*>(gameBroker.Get())) mini->StartGame();
    Bootstrap::UnlockGameplay();
    StartMusic();
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "GameplayView.ConfigureMiniGame");
    // Unlike the other set-ups, which log an error and stay on this screen, a failed mini game
    // returns to the menu.
    ToMainScreen();
  }
}

engine::Routine GameplayView::ConfigureReport() {
  try {
    managers.clear();
    // crosswordView is left out on purpose: InitializeManagers switches on the object of each
    // entry, which would bring back the board that is hidden below.
    for (IGameElement* entry : std::vector<IGameElement*>{selectedWordView.Get(), lineManager.Get(), dragManager.Get(),
                                                          gameplayActionsManager.Get(), wheelManager.Get()})
      if (entry) managers.emplace_back(entry);
    SetActive(miniGameTimer, false);
    SetActive(multiplayerBoxView, false);
    // Only a missing-word report needs the wheel, and the same test at the end of the routine
    // unlocks play for it.
    if (wheelView) wheelView->gameObject().SetActive(ReportBroker::ReportType == ReportType::WordMissing);
    if (crosswordView) crosswordView->gameObject().SetActive(false);
    if (selectedWordView) selectedWordView->ToReportPosition();
    co_await SplashView::SwitchLocation();
    gameBroker->Initialize();
    // The other broker modes set this in LayOutBoard, which a report skips because it has no
    // board.
    gameBroker->SetInformation("levelReady", true);
    InitializeManagers();
    SetActive(reportContainer, true);
    if (CrosswordDrawer* drawer = CrosswordDrawer::FindInstance()) drawer->Draw(gameBroker.Get());
    levelLaidOut = true;
    if (ReportBroker::ReportType == ReportType::WordMissing) Bootstrap::UnlockGameplay();
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "GameplayView.ConfigureReport");
  }
}

void GameplayView::LayOutBoard() {
  // Stored first, so that a manager reading the bag during its Initialize already finds it.
  gameBroker->SetInformation("levelReady", true);
  if (crosswordView) {
    // When crosswordView is also on the manager list, its Initialize runs again in
    // InitializeManagers, after Create and ApplyProgress.
    crosswordView->Initialize(gameBroker.Get());
    crosswordView->Create();
    crosswordView->ApplyProgress();
  }
  InitializeManagers();
}

void GameplayView::InitializeManagers() {
  for (const auto& entry : managers) {
    IGameElement* manager = entry.Get();
    if (!manager) continue;
    // Initialised before its object goes on, so a manager that starts running already has its
    // broker. An exception here leaves the loop and ends in the catch of the set-up routine.
    manager->Initialize(gameBroker.Get());
    manager->ObjectSelf().SetActive(true);
  }
}

// Only switches the objects off. The list is kept, so Managers() still returns it until the next
// set-up rebuilds it.
void GameplayView::StopManagers() {
  for (const auto& entry : managers)
    if (IGameElement* manager = entry.Get()) manager->ObjectSelf().SetActive(false);
}

std::vector<IGameElement*> GameplayView::Managers() const {
  std::vector<IGameElement*> list;
  // Entries that are gone stay in the result as null, which keeps the positions of the others;
  // callers must check each one.
  for (const auto& entry : managers) list.push_back(entry.Get());
  return list;
}

void GameplayView::StartMusic() {
  std::shared_ptr<Location> location = WorldTourData::Current();
  // A location without music leaves whatever is playing untouched.
  if (!location || location->AudioId == AudioId::None) return;
  if (AudioService* audio = Audio()) audio->PlayMusic(location->AudioId);
}

void GameplayView::StopMusic() {
  if (AudioService* audio = Audio()) audio->StopMusic();
}

void GameplayView::ToMainScreen() {
  GameplayNavigation::CloseAllPopups();
  SplashView::SwitchToMain();
  GameplayNavigation::ToScreen<MainView>();
}

// The order of the checks matters. The quiz and the report come first because neither is tracked
// as a closed game. A finished or exiting level then ignores back. The challenge comes next
// because its broker handles leaving even before the layout is done, while the remaining modes use
// their broker only once the level is laid out.
void GameplayView::OnBackClick() {
  GameView::OnBackClick();
  if (Bootstrap::IsGrammarQuiz()) {
    ToMainScreen();
    return;
  }
  if (Bootstrap::IsReport()) {
    // Leaving a report is no closed game: the mode goes back where it came from.
    if (GameBroker* broker = gameBroker.Get(); broker && levelLaidOut) {
      broker->ExitTheGame();
    } else {
      // Stopped first, or the set-up could resume and go on building the report after the player
      // has left.
      if (setUpRoutine) StopRoutine(setUpRoutine);
      ToMainScreen();
    }
    return;
  }
  // A finished level is on its way to the level-complete popup, and a level being left is already
  // on its way out: leaving (again) would sweep the board a second time and open the main screen
  // twice.
  if (Bootstrap::IsLevelFinished || Bootstrap::IsLevelExiting) return;
  GameBroker* broker = gameBroker.Get();
  if (Bootstrap::IsChallenge() && broker) {
    // The challenge's broker knows whether leaving is a lost game or, before the start, free.
    if (!levelLaidOut && setUpRoutine) StopRoutine(setUpRoutine);
    // Copied before ExitTheGame, so the tracking call does not depend on what leaving does to the
    // broker's level.
    std::optional<LevelInformation> information = broker->LevelInformation;
    Bootstrap::IsLevelExiting = true;
    broker->ExitTheGame();
    // A challenge left during its set-up was never played, so it is not reported as closed.
    if (information && levelLaidOut) Tracking::TrackGameClosed(*information);
    return;
  }
  if (!levelLaidOut || !broker) {
    // Still setting up: there is no board to sweep and no game to report closed.
    if (setUpRoutine) StopRoutine(setUpRoutine);
    ToMainScreen();
    return;
  }
  std::optional<LevelInformation> information = broker->LevelInformation;
  // No word, hint or completion while the board sweeps out.
  Bootstrap::IsLevelExiting = true;
  Bootstrap::LockGameplay();
  broker->ExitTheGame();
  if (information) Tracking::TrackGameClosed(*information);
}

void GameplayView::OnViewClose() {
  GameView::OnViewClose();
  // Has to come before StopManagers: a routine still waiting could otherwise resume and switch the
  // managers on again behind another screen.
  if (setUpRoutine) StopRoutine(setUpRoutine);
  StopManagers();
  if (gameLockView) gameLockView->Stop();
  // Ends the ScreenNeverSleep set in OnViewOpen, so the device may sleep again outside a level.
  ScreenCommon::ResetScreenSleepSetting();
  StopMusic();
  RemoteProgressService::Flush();
  if (AudioService* audio = Audio()) audio->PlaySound(AudioId::NewPopupClose2);
}
