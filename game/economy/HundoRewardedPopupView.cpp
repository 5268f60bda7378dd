/*
 * Runs the rewarded video offer from opening to payment. Opening hooks up the buttons, starts the
 * countdown, loads an ad and locks gameplay; OnDisable undoes the hooks and the lock. A watched
 * video goes through two steps: the gold is stored in the ad callback, then AfterVideo shows it a
 * moment later. The flag paidUnshown spans that gap, so the gold counter is brought up to date
 * even if the popup goes in between.
 */
#include "game/economy/HundoRewardedPopupView.h"

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/scene/Waits.h"
#include "game/ads/AdsService.h"
#include "game/config/GemConfig.h"
#include "game/core/CountdownText.h"
#include "game/core/ToastMessageGlobal.h"
#include "game/economy/FreeGoldConfig.h"
#include "game/economy/Wallet.h"
#include "game/gameplay/Bootstrap.h"
#include "game/localisation/TextLocalisation.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

// A text that can't be fetched becomes an empty string, so it can't stop the popup from opening or
// the routine after a video.
std::string TextOrEmpty(TextNames name) {
  try {
    return TextLocalisation::Text(name);
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

void HundoRewardedPopupView::OnEnable() {
  PopupView::OnEnable();
  engine::Ref<HundoRewardedPopupView> self(this);
  // Each handle is kept with its button so that OnDisable can remove exactly these listeners;
  // without that, every reopening would add another set and one tap would act several times.
  auto listen = [&](const engine::Ref<engine::Button>& button, void (HundoRewardedPopupView::*handler)()) {
    if (engine::Button* b = button.Get())
      listeners.emplace_back(button, b->onClick().Add([self, handler] {
        if (HundoRewardedPopupView* view = self.Get()) (view->*handler)();
      }));
  };
  listen(closeButton, &HundoRewardedPopupView::Close);
  listen(videoButton, &HundoRewardedPopupView::OnVideoButtonClicked);
  if (engine::Text* text = coinsText.Get())
    text->SetText(fmt::format("+ {0} {1}", GemConfig::HundoReward(), TextOrEmpty(TextNames::ingame147)));
  countdown = StartRoutine(Countdown());
  Appear();
  AdsService::LoadRewardedAd();
  Bootstrap::LockGameplay();
  // Starts the buffer that FreeGoldConfig::ShouldShowLuckyWheel measures.
  LS::Set(SKe::LuckyWheelShowTime, engine::Clock::Now());
}

void HundoRewardedPopupView::OnDisable() {
  for (auto& [button, handle] : listeners)
    if (engine::Button* b = button.Get()) b->onClick().Remove(handle);
  listeners.clear();
  // The popup is going before AfterVideo could show the stored gold, so the counter is refreshed
  // without the animation.
  if (paidUnshown)
    if (Wallet* wallet = Wallet::FindInstance()) wallet->UpdateGoldText();
  paidUnshown = false;
  Bootstrap::UnlockGameplay();
  PopupView::OnDisable();
}

engine::Routine HundoRewardedPopupView::Countdown() {
  // Runs only while all six spins are used. SpinCount applies the reset itself, so the loop ends
  // within about a second of the renewal time.
  while (FreeGoldConfig::SpinCount() > FreeGoldConfig::MaxSpinCount - 1) {
    if (engine::Text* text = wheelTimerText.Get())
      text->SetText(CountdownText::HoursMinutesSeconds(FreeGoldConfig::RenewalTime() - engine::Clock::Now()));
    co_await engine::WaitForSeconds(1.f);
  }
}

void HundoRewardedPopupView::Close() {
  engine::Ref<HundoRewardedPopupView> self(this);
  auto close = [self] {
    if (HundoRewardedPopupView* view = self.Get()) view->OnClosePopup();
  };
  // The pop-out needs the popup's "Content"; without it the popup closes at once.
  if (gameObject().Find("Content"))
    Disappear(close);
  else
    close();
}

void HundoRewardedPopupView::OnClosePopup() {
  // The pop-out's callback can arrive after the popup has already been switched off; it must not
  // close it twice.
  if (!gameObject().activeInHierarchy()) return;
  if (UINavigation* navigation = Navigation()) navigation->ClosePopup(ViewId());
}

void HundoRewardedPopupView::OnVideoButtonClicked() {
  engine::Ref<HundoRewardedPopupView> self(this);
  AdsService::ShowRewardedAd(
      [self](AdViewResult result) {
        // A video watched to its end pays at once, also when the popup went meanwhile.
        if (result == AdViewResult::Viewed) Wallet::StoreEarnedGold(GemConfig::HundoReward());
        HundoRewardedPopupView* view = self.Get();
        if (view && view->gameObject().activeInHierarchy()) {
          // Set before the routine starts, so that a close during its short wait is covered.
          if (result == AdViewResult::Viewed) view->paidUnshown = true;
          view->StartRoutine(view->AfterVideo(result));
        } else if (result == AdViewResult::Viewed) {
          // No popup is left to play the animation, so only the counter changes.
          if (Wallet* wallet = Wallet::FindInstance()) wallet->UpdateGoldText();
        }
      },
      AdsPlacement::HundoRewarded, true);
}

engine::Routine HundoRewardedPopupView::AfterVideo(AdViewResult result) {
  co_await engine::WaitForSeconds(0.05f);
  if (result == AdViewResult::NotDisplayed) ToastMessageGlobal::Show(TextOrEmpty(TextNames::ingametext1), NoVideoToastSeconds);
  // Loads the next ad whatever the result, as videos can be watched one after another.
  AdsService::LoadRewardedAd();
  if (result == AdViewResult::Viewed) {
    // Cleared first, since from here the animation brings the counter up to date.
    paidUnshown = false;
    if (Wallet* wallet = Wallet::FindInstance()) wallet->ShowEarnedGold(GemConfig::HundoReward(), GoldAnimationType::LevelComplete);
  }
}
