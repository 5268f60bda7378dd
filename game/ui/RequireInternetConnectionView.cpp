/*
 * Keeps a waiting routine and a close listener for as long as the screen is open, and on request
 * resets the offline limits and leaves for the main screen.
 */
#include "game/ui/RequireInternetConnectionView.h"

#include "engine/scene/Routine.h"
#include "game/core/UINavigation.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"
#include "game/ui/MainView.h"

void RequireInternetConnectionView::OnViewOpen() {
  StartRoutine(Wait());
  if (engine::Button* close = closeButton.Get()) {
    closeHandle = close->onClick().Add([] {});
    listening = true;
  }
  Appear();
}

void RequireInternetConnectionView::OnViewClose() {
  StopAllRoutines();
  if (listening)
    if (engine::Button* close = closeButton.Get()) close->onClick().Remove(closeHandle);
  // The flag tells whether closeHandle came from a registration, so a repeated close removes
  // nothing.
  listening = false;
}

engine::Routine RequireInternetConnectionView::Wait() {
  // Has no end of its own; StopAllRoutines in OnViewClose ends it.
  for (;;) co_await engine::WaitForSeconds(0.1f);
}

void RequireInternetConnectionView::CloseForOnline() {
  // Stored before the disappearing starts, so the ban is lifted even if the view is gone when the
  // callback runs.
  LS::Set(SKe::OfflineBan, 0);
  LS::Set(SKe::AllowedOfflineTime, 60);
  LS::Set(SKe::UserOfflineTime, 0.f);
  engine::Ref<RequireInternetConnectionView> self(this);
  Disappear([self] {
    RequireInternetConnectionView* view = self.Get();
    if (!view) return;
    if (UINavigation* navigation = view->Navigation()) {
      navigation->CloseAllPopups();
      navigation->ToScreen<MainView>();
    }
  });
}
