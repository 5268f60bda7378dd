/*
 * Drives the shop popup from opening to closing. Enabling subscribes to the store's purchase
 * events, locks gameplay, hides the banners and starts the list routine, which waits for the store
 * and then shows, hides and scales the cards; disabling undoes the subscription and the lock. A
 * completed purchase sets a flag for this visit and runs the list routine again. The back button
 * animates everything out first, then closes, and only then decides on the free-gold offer from
 * that flag and NoGoldContext.
 */
#include "game/economy/ShopPopupView.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdsConfig.h"
#include "game/ads/AdsService.h"
#include "game/core/AudioService.h"
#include "game/core/DescriptiveError.h"
#include "game/core/TweenShortcuts.h"
#include "game/economy/ShopService.h"
#include "game/gameplay/Bootstrap.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"
#include "game/tracking/Tracking.h"
#include "game/ui/MenuDisplayUtility.h"

bool ShopPopupView::NoGoldContext = false;
std::function<void()> ShopPopupView::OpenFreeGoldOffer;

namespace {
// Both statics outlive the popup. The callback is dropped too, so that nothing wired for an
// earlier scene is called after a process reset.
const bool kResetHooked = engine::OnProcessReset([] {
  ShopPopupView::NoGoldContext = false;
  ShopPopupView::OpenFreeGoldOffer = nullptr;
});

// The width that headers and cards are scaled to fill.
constexpr float kScreenWidth = 1080.0f;

void PlaySound(AudioId id) {
  if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(id);
}
}  // namespace

void ShopPopupView::Awake() {
  PopupView::Awake();
  // The list is rebuilt from the children, so anything it held before is dropped.
  shopItemViews.clear();
  // Awake runs inside the popup's first activation, before its children read as active in the
  // hierarchy: a card counts when it is active itself.
  for (ShopItemView* card : gameObject().GetComponentsInChildren<ShopItemView>(true)) {
    if (card->gameObject().activeSelf()) shopItemViews.emplace_back(card);
  }
}

void ShopPopupView::OnEnable() {
  closing = false;
  // The flag allows one subscription per enabling; a second one would redraw the list twice for
  // each purchase.
  if (ShopService* shop = ShopService::Instance(); shop && !subscribed) {
    // The store service can outlive the popup, so its handlers hold a ref and do nothing once the
    // view is gone.
    const engine::Ref<ShopPopupView> self(this);
    completedHandle = shop->OnPurchaseCompleted.Add([self](ProductId id) {
      if (ShopPopupView* view = self.Get()) view->OnPurchaseCompleted(id);
    });
    errorHandle = shop->OnPurchaseError.Add([self](ProductId id, platform::PurchaseFailureReason reason) {
      if (ShopPopupView* view = self.Get()) view->OnPurchaseError(id, reason);
    });
    subscribed = true;
  }
  MenuDisplayUtility::Shop();
  StartRoutine(UpdateList(false));
  Tracking::TrackViewShop();
  if (engine::Image* backdrop = background.Get()) {
    // The fade-in starts from fully clear, whatever alpha the last closing or the scene left
    // behind.
    engine::Color color = backdrop->color();
    color.a = 0;
    backdrop->SetColor(color);
    TweenShortcuts::Fade(*backdrop, 1, kFadeSeconds);
  }
  Bootstrap::LockGameplay();
  PlaySound(AudioId::NewCoins6);
  AdsService::HideBanners();
}

void ShopPopupView::OnDisable() {
  // The flag covers one visit only, so a purchase in this visit does not suppress the offer after
  // the next one.
  isPurchaseCompleted = false;
  if (ShopService* shop = ShopService::Instance(); shop && subscribed) {
    shop->OnPurchaseCompleted.Remove(completedHandle);
    shop->OnPurchaseError.Remove(errorHandle);
  }
  subscribed = false;
  // Ends a list routine that is still waiting for the store or for the list to settle.
  StopAllRoutines();
  Bootstrap::UnlockGameplay();
  // Banners return only when the shop was opened over gameplay.
  if (UINavigation* navigation = Navigation(); navigation && navigation->IsGamePlay()) {
    AdsService::ShowBannerAd(AdsPlacement::SinglePlayerBanner);
  }
}

engine::Routine ShopPopupView::UpdateList(bool afterPurchase) {
  if (engine::GameObject* extras = headerExtras.Get()) extras->SetActive(AdsConfig::HasAds());
  while (!ShopService::Instance() || !ShopService::Instance()->IsInitialized()) co_await engine::EndOfFrame();

  if (!headers.empty() && headers.front() && headers.front()->sizeDelta().x > 0) {
    // The first header's width sets the scale for all of them: at 1000 wide, (1080 + 25) / 1000 =
    // 1.105. A width of 0 skips the scaling, which also avoids a division by zero.
    const float scale = (kScreenWidth + 25) / headers.front()->sizeDelta().x;
    for (auto& header : headers) {
      if (engine::RectTransform* rt = header.Get()) engine::Tweens::Scale(*rt, scale, kScaleSeconds);
    }
  }
  const auto products = ShopService::Instance()->GetProducts();
  for (auto& ref : shopItemViews) {
    ShopItemView* card = ref.Get();
    if (!card) continue;
    engine::RectTransform& rt = card->gameObject().transform();
    // Each card is scaled by its own width, leaving 40 units free: a card 520 wide gets 1040 / 520
    // = 2.
    if (rt.sizeDelta().x > 0) engine::Tweens::Scale(rt, (kScreenWidth - 40) / rt.sizeDelta().x, kScaleSeconds);
    const ProductId id = card->shopProductId;
    auto product = products.find(id);
    // A product the store does not list cannot be bought: its card goes.
    if (product == products.end() || (afterPurchase && id == ProductId::starter_pack) ||
        EnumName(id).find("hintpack_pu4") != std::string_view::npos) {
      card->gameObject().SetActive(false);
    } else {
      card->gameObject().SetActive(true);
      card->UpdateView(product->second);
    }
    // Checked after the branches above, because those may just have activated the card. A starter
    // pack bought in an earlier visit is hidden here, while afterPurchase hides it after any
    // purchase in this one.
    if (id == ProductId::starter_pack && LS::Get(SKe::HasBoughtStarterPack)) card->gameObject().SetActive(false);
  }
  // 0.41 s is just longer than the 0.4 s scaling, so the scroll position is set when the cards
  // have their final size.
  co_await engine::WaitForSeconds(kListSettleSeconds);
  if (toBottom) {
    // The request is used up, so the next update goes to the top again.
    toBottom = false;
    // 8000 only means "far enough": ScrollTo limits it to the real range.
    ScrollTo(8000, kToBottomSeconds);
  } else {
    ScrollTo(0, 0);
  }
}

// The list's content is moved by its local vertical position; the bottom is as far as it goes.
void ShopPopupView::ScrollTo(float y, float seconds) {
  engine::ScrollRect* list = scroll.Get();
  engine::RectTransform* content = list ? list->content() : nullptr;
  if (!content) return;
  const engine::RectTransform* viewport = list->viewport();
  // With content 3000 high and a viewport of 1800 the range is 1200, so a request for 8000 ends at
  // 1200. Content shorter than the viewport gives 0, as does a missing viewport.
  const float range = viewport ? std::max(0.f, content->sizeDelta().y - viewport->rect().height) : 0.f;
  const float target = std::min(y, range);
  // Leftover scroll motion would otherwise pull against the new position.
  list->StopMovement();
  if (seconds <= 0) {
    engine::Vector2 position = content->anchoredPosition();
    position.y = target;
    content->SetAnchoredPosition(position);
    return;
  }
  engine::Tweens::AnchorPosY(*content, target, seconds);
}

// Any product counts, since any purchase cancels the free-gold offer and redraws the list.
void ShopPopupView::OnPurchaseCompleted(ProductId) {
  isPurchaseCompleted = true;
  StartRoutine(UpdateList(true));
}

void ShopPopupView::OnPurchaseError(ProductId id, platform::PurchaseFailureReason reason) {
  DescriptiveError::Log(fmt::format("{} for product id {}", platform::EnumName(reason), EnumName(id)), "ShopPopupView");
}

void ShopPopupView::OnBackClick() {
  // A second press during the fade would start the closing twice, and with it a second offer
  // check.
  if (closing) return;
  closing = true;
  for (auto& card : shopItemViews) {
    if (ShopItemView* view = card.Get()) engine::Tweens::Scale(view->gameObject().transform(), 0, 0.1f);
  }
  for (auto& header : headers) {
    if (engine::RectTransform* rt = header.Get()) engine::Tweens::Scale(*rt, 0, 0.1f);
  }
  // The fade takes 0.5 s, in which the popup may be destroyed; the ref then turns the callback
  // into nothing.
  const engine::Ref<ShopPopupView> self(this);
  auto closed = [self] {
    ShopPopupView* view = self.Get();
    if (!view) return;
    view->closing = false;
    // The closing clears this visit's purchase flag: the decision is taken before it.
    const bool purchased = view->isPurchaseCompleted;
    // The base class's version does the actual closing. The qualified call is needed because a
    // plain one would come back to this override.
    view->PopupView::OnBackClick();
    view->OpenFreeCoinsView(purchased);
    view->ScrollTo(0, 0);
  };
  if (engine::Image* backdrop = background.Get()) {
    TweenShortcuts::Fade(*backdrop, 0, kFadeSeconds)->OnComplete(closed);
  } else {
    // Without a backdrop there is no fade to wait for, so the popup closes at once.
    closed();
  }
  // Runs right after the fade is started, so the menu display and the sound do not wait for its
  // end.
  MenuDisplayUtility::Revert(true);
  PlaySound(AudioId::NewPopupClose2);
}

void ShopPopupView::OpenFreeCoinsView(bool purchased) {
  const bool offer = NoGoldContext && !purchased;
  // Cleared whether or not an offer follows, so a later visit opened for another reason does not
  // inherit it.
  NoGoldContext = false;
  if (!offer) return;
  if (OpenFreeGoldOffer) {
    OpenFreeGoldOffer();
  } else {
    engine::Log::Info("Free gold offered");
  }
}

void ShopPopupView::OnClosePopup() { ClosePopup(); }

void ShopPopupView::ClosePopup() {
  if (UINavigation* navigation = Navigation()) navigation->ClosePopup(std::string(ViewName));
}

void ShopPopupView::VisitRefs(engine::RefVisitor& visitor) {
  PopupView::VisitRefs(visitor);
  visitor(background, logo, headerExtras, scroll);
  // The two lists are visited element by element; a ref added to the class has to be added here as
  // well.
  for (auto& header : headers) visitor(header);
  for (auto& card : shopItemViews) visitor(card);
}
