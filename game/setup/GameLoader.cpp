/*
 * Runs the start-up as one coroutine, Load, which Start, Restart and OnEnable launch. Load runs
 * the back-end task alone, hands the UI containers to the navigation, and then either opens the
 * language picker and ends, or goes through the whole task table. The picker's close callback
 * calls Restart, so Load begins again from the top, this time with a chosen language; isFirstOpen
 * carries over from the first pass and picks the ending. Failures in the tasks and in the last
 * steps are logged and the sequence continues, with UpdateProgress called after each task whatever
 * its outcome.
 */
#include "game/setup/GameLoader.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Waits.h"
#include "game/config/ABTestService.h"
#include "game/core/AudioService.h"
#include "game/core/DescriptiveError.h"
#include "game/core/UINavigation.h"
#include "game/economy/LuckyWheelPopupView.h"
#include "game/economy/ShopService.h"
#include "game/localisation/LanguagePopupView.h"
#include "game/localisation/TextLocalisation.h"
#include "game/core/AS.h"
#include "game/setup/Authenticate.h"
#include "game/setup/GetCountry.h"
#include "game/setup/InitializeAds.h"
#include "game/setup/InitializeApplicationConstants.h"
#include "game/setup/InitializeApplicationState.h"
#include "game/setup/InitializeAttribution.h"
#include "game/setup/InitializeBackend.h"
#include "game/setup/InitializeRemoteConfig.h"
#include "game/setup/InstallGame.h"
#include "game/setup/SelectLevelset.h"
#include "game/setup/UserConsentTask.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/tracking/AppleTrackService.h"
#include "game/ui/MainView.h"
#include "game/ui/MenuActionUtility.h"

// Insertion order matters only between equal weights: SelectLevelset is listed last, yet its 50
// puts it right after UserConsentTask and before InstallGame at 55. The weight 15 is also how Load
// finds the back-end task for its first pass, so changing it here alone would skip that pass.
GameLoader::GameLoader()
    : _tasksConfig{
          {std::make_shared<InitializeBackend>(), 15},
          {std::make_shared<Authenticate>(), 30},
          {std::make_shared<InitializeRemoteConfig>(), 40},
          {std::make_shared<UserConsentTask>(), 50},
          {std::make_shared<InstallGame>(), 55},
          {std::make_shared<InitializeAttribution>(), 60},
          {std::make_shared<InitializeAds>(), 80},
          {std::make_shared<InitializeApplicationConstants>(), 90},
          {std::make_shared<InitializeApplicationState>(), 100},
          {std::make_shared<GetCountry>(), 100},
          {std::make_shared<SelectLevelset>(), 50},
      } {}

void GameLoader::Start() {
  BrindleSingleton::Start();
  engine::Application::SetTargetFrameRate(-1);
  StartRoutine(Load());
}

void GameLoader::Restart() {
  // Routines run only on an active object: an inactive loader takes the load up when it is enabled.
  if (!gameObject().activeInHierarchy()) {
    engine::Log::Warning("GameLoader: inactive at the restart; the load starts when it is enabled");
    restartPending = true;
    return;
  }
  StartRoutine(Load());
}

void GameLoader::OnEnable() {
  BrindleSingleton::OnEnable();
  if (!restartPending) return;
  // Cleared before the start, so a later disable and enable does not launch another load.
  restartPending = false;
  StartRoutine(Load());
}

void GameLoader::UpdateProgress(std::int32_t value) {
  auto* group = progressAlpha.Get();
  // The milestone is read on each call, so the bar first shows on the first call after the terms
  // were accepted. A value of 30 then sets the slider to 0.30.
  if (!LS::HasMilestoneReached(Milestone::TermsAndConditionsAccepted)) {
    if (group) group->SetAlpha(0);
    return;
  }
  if (group) group->SetAlpha(1);
  if (auto* bar = progress.Get()) bar->SetValue(static_cast<float>(value) / 100.0f);
  if (value >= 100 && group) group->SetAlpha(0);
}

std::vector<GameLoader::TaskEntry> GameLoader::RunOrder() const {
  std::vector<TaskEntry> order = _tasksConfig;
  // std::sort could swap tasks of equal weight; the stable sort keeps InitializeApplicationState
  // ahead of GetCountry, both at 100.
  std::stable_sort(order.begin(), order.end(), [](const TaskEntry& a, const TaskEntry& b) { return a.second < b.second; });
  return order;
}

engine::Task<GameTaskResult> GameLoader::StartTask(IGameTaskAsync& task) {
  try {
    return task.Run();
  } catch (...) {
    return engine::Task<GameTaskResult>::FromException(std::current_exception());
  }
}

void GameLoader::LogFault(const IGameTaskAsync& task, const engine::Task<GameTaskResult>& run) {
  // A task that merely ran out of time is not faulted, so it leaves no line here.
  if (run.IsFaulted()) DescriptiveError::Log(run.Exception(), fmt::format("Start-up task {} failed", task.Name()));
}

engine::Routine GameLoader::RunTaskRoutine(std::shared_ptr<IGameTaskAsync> task) {
  try {
    co_await task->RunRoutine();
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), fmt::format("Start-up routine of {} failed", task->Name()));
  }
}

engine::Routine GameLoader::Load() {
  AppleTrackService::AskForTracking();
  UpdateProgress(0);

  // The back end comes first, without time-out; its routine is not stepped here.
  for (const auto& [task, weight] : _tasksConfig) {
    // The loop over RunOrder runs this task again, so a load that gets past the language check
    // starts it twice, and its Run must allow that.
    if (weight != 15) continue;
    auto run = StartTask(*task);
    PolledWait done = WaitForTask(run, 0);  // named: see the task loop below
    co_await done;
    LogFault(*task, run);
    break;
  }
  UpdateProgress(15);

  UINavigation* navigation = UINavigation::Instance();
  if (navigation) {
    std::vector<engine::RectTransform*> roots;
    for (auto* root : {popupsContainer.Get(), gameViewsContainer.Get(), screensContainer.Get(), popupsContainer2.Get()})
      if (root) roots.push_back(root);
    navigation->Initialize(roots);
  } else {
    engine::Log::Warning("GameLoader: no UINavigation in the scene");
  }

  if (!LSh::IsLanguageChosen()) {
    // Kept in a member because this run ends below and it is the restarted one that reads it.
    isFirstOpen = true;
    co_await engine::WaitForSeconds(LanguagePopupDelay);
    if (navigation = UINavigation::Instance(); navigation) {
      // The popup holds the callback beyond this coroutine, so the loader is reached through a
      // checked Ref and not through a bare this.
      engine::Ref<GameLoader> self(this);
      navigation->OpenPopup<LanguagePopupView>([self] {
        if (auto* loader = self.Get()) loader->Restart();
      });
    }
    co_return;
  }

  for (const auto& [task, weight] : RunOrder()) {
    auto run = StartTask(*task);
    // A named wait: this compiler destroys a temporary with captures in a co_await expression twice.
    PolledWait done = WaitForTask(run, static_cast<float>(task->AllowedWaitTimeInSeconds()));
    co_await done;
    LogFault(*task, run);
    // Awaited even when the main work failed or timed out: the two halves of a task are
    // independent here.
    co_await RunTaskRoutine(task);
    UpdateProgress(weight);
  }

  // Each of the last steps is on its own: a throw (a damaged stored language, a broken test sheet)
  // is reported and the load goes on with the step's default, so the splash never stays up.
  try {
    // Has to follow the task loop, since InitializeApplicationState fills AS::Language there.
    TextLocalisation::SetLanguage(AS::Language);
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "GameLoader: setting the text language failed");
  }
  try {
    if (auto* tests = ABTestService::Instance()) tests->StartTests();
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "GameLoader: starting the A/B tests failed");
  }
  try {
    if (auto* shop = ShopService::Instance()) shop->Initialize();
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "GameLoader: initialising the shop failed");
  }
  co_await engine::NextFrame();
  AS::HasGameLoaded = true;
  co_await engine::WaitForSeconds(LoadedDelay);

  if (isFirstOpen) {
    MenuActionUtility::Play();
    if (auto* audio = AudioService::Instance()) audio->PlaySound(AudioId::NewFantasyClick2);
    co_return;
  }

  co_await engine::WaitForSeconds(MainScreenDelay);
  // Looked up again because the coroutine was suspended since the last lookup and the scene may
  // have changed.
  if (navigation = UINavigation::Instance(); navigation) navigation->ToScreen<MainView>();
  co_await engine::WaitForSeconds(LuckyWheelDelay);
  OfferLuckyWheel();
}

// The lucky wheel is offered only while the player is still on the main screen with nothing open.
void GameLoader::OfferLuckyWheel() {
  UINavigation* navigation = UINavigation::Instance();
  if (!navigation) return;
  if (IGameView* screen = navigation->CurrentScreen(); screen && screen->ViewId() != "MainView") return;
  if (navigation->IsAnyPopupOpen()) return;
  // Assigned only after the checks above, so an offer that is not made leaves the popup's button
  // untouched.
  LuckyWheelPopupView::Button = luckyWheelButton;
  MenuActionUtility::LuckyWheelPopup();
  if (auto* audio = AudioService::Instance()) audio->PlaySound(AudioId::NewFantasyClick2);
}
