/*
 * Runs the ad-free popup. Enabling it locks gameplay, requests a rewarded video, hooks up the
 * buttons and shop events, and draws either the offer or the running countdown. A watched video is
 * counted through AdsService, whose stored count and end time are read back for the texts; once
 * ads are off, the popup is drawn again. Purchases go out through ShopService and come back as
 * events. Callbacks that can outlive the popup hold a Ref and check it before touching the view.
 */
#include "game/ads/AdsControl.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/scene/Routine.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdsService.h"
#include "game/config/Config.h"
#include "game/core/AudioService.h"
#include "game/core/DescriptiveError.h"
#include "game/core/TweenShortcuts.h"
#include "game/economy/ShopConfig.h"
#include "game/economy/ShopService.h"
#include "game/gameplay/Bootstrap.h"
#include "game/localisation/TextLocalisation.h"
#include "game/services/ServerTimeService.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"
#include "game/tracking/Tracking.h"

namespace {

// Replaces every occurrence of the marker. The search resumes behind the inserted text, so a
// replacement that contains the marker is not expanded again. The marker must not be empty: it
// would match at every position and the loop would never end.
std::string Replace(std::string text, std::string_view from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

void PlaySound(AudioId id) {
  if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(id);
}

void HideProgressBar() {
  if (UINavigation* navigation = UINavigation::FindInstance()) navigation->HideProgressBar();
}

// Gives nothing until the shop is initialized, so callers need a fallback for price and currency.
std::optional<platform::StoreProduct> NoAdsProduct() {
  ShopService* shop = ShopService::Instance();
  return shop && shop->IsInitialized() ? shop->GetProduct(ProductId::no_ads) : std::nullopt;
}

}  // namespace

std::string AdsControl::TimeLeft() {
  if (!AdsService::HasAdblock()) return "00:00:00";
  const engine::TimeSpan left = LS::Get(SKe::AdblockActiveTime) - ServerTimeService::Now();
  // Total hours, not the hour part of a day, so a period longer than a day stays readable: 26 h 5
  // min 9 s gives "26:05:09". The check above keeps the difference from being negative.
  const auto hours = static_cast<int>(left.TotalHours());
  return fmt::format("{:02}:{:02}:{:02}", hours, left.Minutes(), left.Seconds());
}

// Hooks a button to a member function and leaves the handle that Unlisten needs. An absent button
// is skipped, since the scene need not fill every reference.
void AdsControl::Listen(engine::Button* button, void (AdsControl::*action)(), engine::EventHandle& handle) {
  if (!button) return;
  const engine::Ref<AdsControl> self(this);
  handle = button->onClick().Add([self, action] {
    if (AdsControl* view = self.Get()) (view->*action)();
  });
}

void AdsControl::OnEnable() {
  Bootstrap::LockGameplay();
  // Requested on opening, so that a video can be ready by the time the player taps the watch
  // button.
  AdsService::LoadRewardedAd();
  Listen(closeButton.Get(), &AdsControl::ButtonClick, closeHandle);
  Listen(backgroundButton.Get(), &AdsControl::ButtonClick, backgroundHandle);
  Listen(buyButton.Get(), &AdsControl::Buy, buyHandle);
  Listen(watchButton.Get(), &AdsControl::Watch, watchHandle);
  Draw();
  if (ShopService* shop = ShopService::Instance()) {
    const engine::Ref<AdsControl> self(this);
    completedHandle = shop->OnPurchaseCompleted.Add([self](ProductId id) {
      if (AdsControl* view = self.Get()) view->OnPurchaseCompleted(id);
    });
    errorHandle = shop->OnPurchaseError.Add([self](ProductId id, platform::PurchaseFailureReason reason) {
      if (AdsControl* view = self.Get()) view->OnPurchaseError(id, reason);
    });
    // Records that both shop handles were filled. Without a shop at this point they stay unset,
    // and Unlisten must not use them even if a shop exists by then.
    subscribed = true;
  }
  PlaySound(AudioId::NewPopupClose);
}

void AdsControl::Unlisten() {
  if (engine::Button* b = closeButton.Get()) b->onClick().Remove(closeHandle);
  if (engine::Button* b = backgroundButton.Get()) b->onClick().Remove(backgroundHandle);
  if (engine::Button* b = buyButton.Get()) b->onClick().Remove(buyHandle);
  if (engine::Button* b = watchButton.Get()) b->onClick().Remove(watchHandle);
  if (ShopService* shop = ShopService::Instance(); shop && subscribed) {
    shop->OnPurchaseCompleted.Remove(completedHandle);
    shop->OnPurchaseError.Remove(errorHandle);
  }
  subscribed = false;
}

void AdsControl::OnDisable() {
  Bootstrap::UnlockGameplay();
  Unlisten();
  if (engine::GameObject* copy = buttonCopy.Get()) engine::Destroy(copy);
  buttonCopy = nullptr;
}

// Builds the popup's whole state from scratch, so it can run again when an ad-free period starts
// or ends. Old routines are stopped and the old button copy is destroyed first; otherwise two
// countdowns would write the same text and copies would pile up.
void AdsControl::Draw() {
  StopAllRoutines();
  if (engine::GameObject* copy = buttonCopy.Get()) engine::Destroy(copy);
  buttonCopy = nullptr;
  if (engine::GameObject* templ = adsControlButtonTemplate.Get()) {
    engine::GameObject* copy = engine::Instantiate(*templ, &gameObject());
    copy->transform().SetPosition(templ->transform().position());
    copy->SetActive(true);
    buttonCopy = copy;
    if (auto* button = copy->GetComponent<engine::Button>()) {
      const engine::Ref<AdsControl> self(this);
      button->onClick().Add([self] {
        if (AdsControl* view = self.Get()) view->ButtonClick();
      });
    }
    if (auto* group = copy->GetComponent<engine::CanvasGroup>()) {
      group->SetAlpha(0);
      TweenShortcuts::Fade(*group, 1, 0.5f);
    }
  }
  if (engine::RectTransform* rt = box.Get()) {
    // The box starts flat, with a vertical scale of 0, and unfolds to full height in 0.2 s.
    rt->SetLocalScale(engine::Vector2{1, 0});
    engine::Tweens::ScaleY(*rt, 1, 0.2f);
  }
  if (engine::CanvasGroup* group = shade.Get()) TweenShortcuts::Fade(*group, kShadeAlpha, 0.4f);
  WriteTexts();
  // One reading decides all three steps below: the timer and the hours offer exclude each other,
  // and the countdown runs only beside the visible timer.
  const bool running = AdsService::HasAdblock();
  if (engine::GameObject* timer = timerObject.Get()) timer->SetActive(running);
  if (engine::GameObject* hours = hoursObject.Get()) hours->SetActive(!running);
  if (running) StartRoutine(Countdown());
  if (engine::Text* price = priceText.Get()) {
    const auto product = NoAdsProduct();
    price->SetText(product ? product->metadata.localizedPriceString : std::string());
  }
}

// Fills the texts that depend on the video count. With 3 of 5 videos watched, the count reads
// "3/5" and the watch text says 2.
void AdsControl::WriteTexts() {
  const int count = LS::Get(SKe::AdblockVideoCount);
  const int threshold = Config::AdCountForAdblockReward();
  if (engine::Text* t = watchedCountText.Get()) t->SetText(fmt::format("{}/{}", count, threshold));
  if (engine::Text* t = hoursText.Get()) {
    t->SetText(Replace(TextLocalisation::Text(TextNames::ingame197), "XXX",
                       fmt::format("{}", Config::AdblockRewardTimeInHours())));
  }
  if (engine::Text* t = watchText.Get()) {
    // The threshold comes from the configuration and can fall below the stored count; with 4
    // watched and a threshold of 3 the text says 0, not -1.
    t->SetText(Replace(TextLocalisation::Text(TextNames::ingame277), "XX", std::to_string(std::max(0, threshold - count))));
  }
}

// Refreshes the remaining time every 0.3 s, shorter than a second so that the shown seconds hardly
// lag. When the period ends, Draw swaps the timer for the offer and, as no period is running any
// more, starts no new countdown.
engine::Routine AdsControl::Countdown() {
  while (true) {
    if (!AdsService::HasAdblock()) {
      if (engine::Text* t = timerText.Get()) t->SetText("00:00:00");
      Draw();
      co_return;
    }
    if (engine::Text* t = timerText.Get()) t->SetText(TimeLeft());
    co_await engine::WaitForSeconds(kCountdownSeconds);
  }
}

// Plays the next video unless a period is already running. The result takes one of two paths, so a
// watched video is counted once: an active popup counts it in AfterVideo and refreshes itself,
// while a closed or destroyed one leaves the counting to the callback. Whatever the result, the
// next video is requested afterwards.
void AdsControl::Watch() {
  if (AdsService::HasAdblock()) return;
  const engine::Ref<AdsControl> self(this);
  AdsService::ShowRewardedAd(
      [self](AdViewResult result) {
        if (AdsControl* view = self.Get(); view && view->gameObject().activeInHierarchy()) {
          view->StartRoutine(view->AfterVideo(result == AdViewResult::Viewed));
        } else if (result == AdViewResult::Viewed) {
          AdsService::AdblockRewardedSuccess();  // the video was watched: it counts, popup or not
        }
        AdsService::LoadRewardedAd();
      },
      AdsPlacement::AdBlockRewarded, true);
}

engine::Routine AdsControl::AfterVideo(bool viewed) {
  co_await engine::WaitForSeconds(0.1f);
  if (!viewed) co_return;
  AdsService::AdblockRewardedSuccess();
  WriteTexts();
  // True after the video that completes the set, for example the fifth of five: the period has
  // just begun, so banners on screen must go and the popup must change to the countdown.
  if (!AdsService::HasAds()) {
    AdsService::HideBanners();
    Draw();
  }
}

// Starts the purchase and returns at once; the outcome arrives through the two shop events.
// Without a product the attempt is tracked with price 0 and an empty currency.
void AdsControl::Buy() {
  const auto product = NoAdsProduct();
  Tracking::TrackPurchaseInitiated(ProductId::no_ads, product ? product->metadata.localizedPrice : 0,
                                   product ? product->metadata.isoCurrencyCode : std::string());
  if (ShopService* shop = ShopService::Instance()) shop->InitiatePurchase(ShopConfig::ProductIdToString(ProductId::no_ads));
}

void AdsControl::OnPurchaseCompleted(ProductId id) {
  // The event reports purchases of any product, so the progress bar is hidden before the id is
  // checked, while the rest is for no-ads only.
  HideProgressBar();
  if (id != ProductId::no_ads) return;
  ButtonClick();
  if (engine::GameObject* button = adsControlButton.Get()) button->SetActive(false);
  AdsService::HideBanners();
}

void AdsControl::OnPurchaseError(ProductId id, platform::PurchaseFailureReason reason) {
  HideProgressBar();
  DescriptiveError::Log(fmt::format("{} for product id {}", platform::EnumName(reason), EnumName(id)), "AdsControl");
}

// Closes the popup with its animation: the box folds in 0.05 s, and the popup is taken out of the
// navigation only when the shade's 0.4 s fade completes. Without a shade there is no fade to wait
// for, so it closes at once.
void AdsControl::ButtonClick() {
  Bootstrap::UnlockGameplay();
  if (engine::RectTransform* rt = box.Get()) engine::Tweens::ScaleY(*rt, 0, 0.05f);
  if (engine::GameObject* copy = buttonCopy.Get()) engine::Destroy(copy);
  buttonCopy = nullptr;
  const engine::Ref<AdsControl> self(this);
  auto close = [self] {
    if (AdsControl* view = self.Get()) {
      if (UINavigation* navigation = view->Navigation()) navigation->ClosePopup(std::string(ViewName));
    }
  };
  if (engine::CanvasGroup* group = shade.Get()) {
    TweenShortcuts::Fade(*group, 0, 0.4f)->OnComplete(close);
  } else {
    close();
  }
  PlaySound(AudioId::NewPopupClose2);
}

void AdsControl::OnClosePopup() {
  PlaySound(AudioId::NewPopupClose2);
  if (UINavigation* navigation = Navigation()) navigation->ClosePopup(std::string(ViewName));
}

// Must name each Ref field of the class, including buttonCopy, which is filled only at run time; a
// new field belongs here too.
void AdsControl::VisitRefs(engine::RefVisitor& visitor) {
  PopupView::VisitRefs(visitor);
  visitor(closeButton, backgroundButton, buyButton, watchButton, adsControlButtonTemplate, box, shade, timerObject,
          hoursObject, timerText, hoursText, watchText, watchedCountText, priceText, adsControlButton, buttonCopy);
}
