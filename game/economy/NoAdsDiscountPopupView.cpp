/*
 * Runs one showing of the discount offer. Enabling it counts the showing, picks the discount,
 * draws the texts and hooks the buttons and the shop's events, and disabling removes those hooks.
 * ChooseDiscount has to come before Draw and OnBuy, because both read the product it leaves in
 * offered. A purchase goes out through ShopService and its result comes back as an event;
 * completion closes the popup, an error only logs.
 */
#include "game/economy/NoAdsDiscountPopupView.h"

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "game/core/DescriptiveError.h"
#include "game/economy/ShopConfig.h"
#include "game/economy/ShopService.h"
#include "game/gameplay/Bootstrap.h"
#include "game/localisation/TextLocalisation.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

constexpr const char* kLogTag = "NoAdsOfferPopup";

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// replaced again: "XX or XX" with "25" gives "25 or 25". The pattern must not be empty, since it
// would match at every position and the loop would not end.
std::string Replace(std::string text, std::string_view from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Gives an empty string while the shop is absent or not initialised, or when it has no such
// product, so the label goes blank.
std::string PriceOf(ProductId id) {
  ShopService* shop = ShopService::Instance();
  const auto product = shop && shop->IsInitialized() ? shop->GetProduct(id) : std::nullopt;
  return product ? product->metadata.localizedPriceString : std::string();
}

void HideProgressBar() {
  if (UINavigation* navigation = UINavigation::FindInstance()) navigation->HideProgressBar();
}

}  // namespace

void NoAdsDiscountPopupView::OnEnable() {
  const engine::Ref<NoAdsDiscountPopupView> self(this);
  if (engine::Button* close = closeButton.Get()) {
    closeHandle = close->onClick().Add([self] {
      if (auto* view = self.Get()) view->Close();
    });
  }
  Appear();
  LS::Set(SKe::NoAdsOfferShowDate, engine::Clock::Now());
  ChooseDiscount();
  Draw();
  if (engine::Button* buy = buyButton.Get()) {
    buyHandle = buy->onClick().Add([self] {
      if (auto* view = self.Get()) view->OnBuy();
    });
  }
  if (ShopService* shop = ShopService::Instance()) {
    completedHandle = shop->OnPurchaseCompleted.Add([self](ProductId id) {
      if (auto* view = self.Get()) view->OnPurchaseCompleted(id);
    });
    errorHandle = shop->OnPurchaseError.Add([self](ProductId id, platform::PurchaseFailureReason reason) {
      if (auto* view = self.Get()) view->OnPurchaseError(id, reason);
    });
    // Stays false when there was no shop, so OnDisable does not remove handles that were never
    // filled.
    subscribed = true;
  }
}

void NoAdsDiscountPopupView::OnDisable() {
  if (engine::Button* close = closeButton.Get()) close->onClick().Remove(closeHandle);
  if (engine::Button* buy = buyButton.Get()) buy->onClick().Remove(buyHandle);
  if (ShopService* shop = ShopService::Instance(); shop && subscribed) {
    shop->OnPurchaseCompleted.Remove(completedHandle);
    shop->OnPurchaseError.Remove(errorHandle);
  }
  subscribed = false;
}

void NoAdsDiscountPopupView::ChooseDiscount() {
  // The count includes this showing: a stored 8 becomes 9 and gives 25, a stored 9 becomes 10 and
  // gives 50.
  const int count = LS::Get(SKe::NoAdsOfferShowCount) + 1;
  LS::Set(SKe::NoAdsOfferShowCount, count);
  discount = count > 9 ? 50 : 25;
  offered = ParseProductId(fmt::format("noads_{}discount", discount));
  if (!offered) DescriptiveError::Log(fmt::format("no product noads_{}discount", discount), kLogTag);
}

void NoAdsDiscountPopupView::Draw() {
  try {
    if (engine::Text* text = discountText.Get()) {
      text->SetText(Replace(TextLocalisation::Text(TextNames::ingame170), "XX", std::to_string(discount)));
    }
    if (engine::Text* full = fullPriceText.Get()) full->SetText(PriceOf(ProductId::no_ads));
    if (engine::Text* offer = offerPriceText.Get()) offer->SetText(offered ? PriceOf(*offered) : std::string());
  } catch (...) {
    // A throw skips the texts after the failing one, so a failed discount text also leaves both
    // prices undrawn.
    DescriptiveError::Log(std::current_exception(), kLogTag);
  }
}

void NoAdsDiscountPopupView::OnBuy() {
  if (ShopService* shop = ShopService::Instance()) {
    shop->InitiatePurchase(ShopConfig::ProductIdToString(offered.value_or(ProductId::no_ads)));
  }
}

void NoAdsDiscountPopupView::OnPurchaseCompleted(ProductId) {
  HideProgressBar();
  Close();
}

void NoAdsDiscountPopupView::OnPurchaseError(ProductId id, platform::PurchaseFailureReason reason) {
  HideProgressBar();
  DescriptiveError::Log(fmt::format("{} for product id {}", platform::EnumName(reason), EnumName(id)), kLogTag);
}

void NoAdsDiscountPopupView::Close() {
  const engine::Ref<NoAdsDiscountPopupView> self(this);
  // The callback looks the view up again through the Ref, as the view may be gone by then. The
  // gameplay unlock below is not part of the callback.
  Disappear([self] {
    if (auto* view = self.Get()) {
      if (UINavigation* navigation = view->Navigation()) navigation->ClosePopup(std::string(ViewName));
    }
  });
  Bootstrap::UnlockGameplay();
}

void NoAdsDiscountPopupView::VisitRefs(engine::RefVisitor& visitor) {
  // The base class has references of its own to visit; a Ref field added to this view must be
  // added to the list below.
  PopupView::VisitRefs(visitor);
  visitor(closeButton, buyButton, discountText, fullPriceText, offerPriceText);
}
