/*
 * Runs the main screen: draws the menu on opening and redraws it later when enough time has
 * passed. Closed popups and a resumed app both lead to UpdateView, which checks the time since
 * lastUpdated before it starts UpdateRoutine. That routine checks again that the main screen is
 * really in front, because its waits may have let the situation change.
 */
#include "game/ui/MainView.h"

#include "engine/core/Clock.h"
#include "engine/core/ProcessState.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Waits.h"
#include "game/ads/AdsService.h"
#include "game/core/UINavigation.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/ui/InGameNotificationService.h"
#include "game/ui/InGameProgressService.h"
#include "game/ui/MenuDisplayUtility.h"
#include "game/ui/SplashView.h"

engine::DateTime MainView::lastUpdated{};
bool MainView::isFirstOpen = true;

namespace {
const bool kResetHooked = engine::OnProcessReset([] {
  MainView::lastUpdated = engine::DateTime{};
  MainView::isFirstOpen = true;
});
}  // namespace

void MainView::Start() {
  GameView::Start();
  StartRoutine([]() -> engine::Routine { co_await WaitForGameLoad(0); }());
}

void MainView::OnViewOpen() {
  AdsService::HideBanners();
  if (DontDraw) {
    DontDraw = false;
  } else {
    StartRoutine(DrawRoutine());
  }
  // Subscribes on the first opening only; a repeated subscription would call Refresh several times
  // for one closing.
  if (!opened) {
    if (UINavigation* navigation = Navigation()) {
      engine::Ref<MainView> self(this);
      allClosedHandle = navigation->OnAllPopupsClosed.Add([self] {
        if (auto* view = self.Get()) view->Refresh();
      });
    }
  }
  opened = true;
  GameView::OnViewOpen();
  // Stamped even when the drawing was skipped, so the minute before a refresh counts from this
  // opening.
  lastUpdated = engine::Clock::Now();
  // The lucky wheel's own opening comes with the wheel; the path always moves on.
  if (auto* path = InGameProgressService::FindInstance()) path->Move();
}

engine::Routine MainView::DrawRoutine() {
  co_await WaitForGameLoad(0);
  co_await engine::NextFrame();
  MenuDisplayUtility::MainMenu();
  InGameNotificationService::Create();
}

void MainView::UpdateView() {
  // At 59 s nothing happens; from 60 s on the routine starts.
  if (engine::Clock::Now() - lastUpdated < engine::TimeSpan::FromSeconds(60)) return;
  StartRoutine(UpdateRoutine());
}

engine::Routine MainView::UpdateRoutine() {
  co_await WaitForGameLoad(0);
  co_await engine::WaitUntil([this] { return Navigation() != nullptr; });
  UINavigation* navigation = Navigation();
  if (!navigation) co_return;
  // These early exits leave lastUpdated alone, so the next closed popup or resume may try again at
  // once. With no current screen the check passes.
  if (IGameView* screen = navigation->CurrentScreen(); screen && screen->ViewId() != ViewName) co_return;
  if (navigation->IsAnyPopupOpen()) co_return;
  lastUpdated = engine::Clock::Now();
  MenuDisplayUtility::MainMenu();
}

void MainView::OnBackClick() {
  GameView::OnBackClick();
  MenuDisplayUtility::MainMenu();
  SplashView::SwitchToMain();
  InGameNotificationService::Create();
}

void MainView::ExitApplication() { updateLater = true; }

void MainView::EnterApplication() {
  // Only a resume that follows an ExitApplication gets further, and each exit is used up by one
  // resume.
  if (!updateLater) return;
  updateLater = false;
  UpdateView();
}

void MainView::ReturnAfterLevel() {
  // The flag has to be set before ToScreen, since OnViewOpen reads and clears it.
  if (auto* view = engine::FindObjectOfType<MainView>(true)) view->DontDraw = true;
  SplashView::SwitchToMain();
  GameplayNavigation::ToScreen<MainView>();
}
