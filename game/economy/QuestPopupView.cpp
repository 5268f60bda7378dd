/*
 * Opens and closes the daily quest's screen and runs its countdown. OnViewOpen redraws the quest
 * and starts the countdown only when the day's quest is finished; OnBackClick restores the main
 * menu, stops the countdown and closes the popup. The close button is hooked while the view is
 * enabled.
 */
#include "game/economy/QuestPopupView.h"

#include "engine/core/Clock.h"
#include "engine/scene/Waits.h"
#include "game/core/AudioService.h"
#include "game/core/CountdownText.h"
#include "game/economy/QuestService.h"
#include "game/ui/MenuDisplayUtility.h"
#include "game/ui/InGameNotificationService.h"
#include "game/ui/NotificationCarousel.h"
#include "game/ui/SplashView.h"

engine::DateTime QuestPopupView::EndOfDay(const engine::DateTime& now) {
  return now.Date() + engine::TimeSpan(23, 59, 59);
}

void QuestPopupView::OnEnable() {
  PopupView::OnEnable();
  engine::Ref<QuestPopupView> self(this);
  if (engine::Button* close = closeButton.Get())
    listeners.emplace_back(closeButton, close->onClick().Add([self] {
      if (QuestPopupView* view = self.Get()) view->OnBackClick();
    }));
}

void QuestPopupView::OnDisable() {
  for (auto& [button, handle] : listeners)
    if (engine::Button* b = button.Get()) b->onClick().Remove(handle);
  // Emptied so that the next enable starts a new list and old handles are not removed twice.
  listeners.clear();
  PopupView::OnDisable();
}

void QuestPopupView::OnViewOpen(std::function<void()> callback) {
  PopupView::OnViewOpen(std::move(callback));
  MenuDisplayUtility::Quest();
  if (QuestService* quest = QuestService::FindInstance()) quest->Draw();
  if (NotificationCarousel* carousel = NotificationCarousel::FindInstance()) carousel->ToMessage();
  // Stops a countdown left from an earlier opening; otherwise two loops would write to the same
  // text.
  StopCountdown();
  if (!QuestService::Finished()) {
    if (engine::GameObject* t = timer.Get()) t->SetActive(false);
    return;
  }
  if (engine::GameObject* t = timer.Get()) t->SetActive(true);
  // The target is fixed at opening and does not move while the loop runs.
  timerRoutine = StartRoutine(Countdown(EndOfDay(engine::Clock::Now())));
}

engine::Routine QuestPopupView::Countdown(engine::DateTime target) {
  // Has no exit of its own and runs until StopCountdown or the engine ends it. The remaining time
  // is worked out from the clock on each pass, so late wake-ups do not add up.
  while (true) {
    if (engine::Text* text = timerText.Get())
      text->SetText(CountdownText::HoursMinutesSeconds(target - engine::Clock::Now()));
    co_await engine::WaitForSeconds(1.f);
  }
}

void QuestPopupView::StopCountdown() {
  if (timerRoutine.IsRunning()) StopRoutine(timerRoutine);
}

void QuestPopupView::OnBackClick() {
  MenuDisplayUtility::MainMenu();
  SplashView::SwitchToMain();
  if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::NewPopupClose2);
  if (NotificationCarousel* carousel = NotificationCarousel::FindInstance()) carousel->ToSlider();
  InGameNotificationService::Create();
  StopCountdown();
  if (UINavigation* navigation = Navigation()) navigation->ClosePopup(ViewId());
}
