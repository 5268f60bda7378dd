/*
 * Assembles the offer as a tree of scene objects under the popups root, switched off, and adds the
 * view to the root last, when the widgets it needs exist. The view then receives pointers to the
 * two buttons and three texts. The discount line and the full price are created blank here, so
 * their wording comes from whoever fills those texts later.
 */
#include "game/scene/economy/NoAdsDiscountPopupBuilder.h"

#include "engine/ui/Button.h"
#include "game/localisation/LocalisedText.h"
#include "game/scene/SceneParts.h"
#include "game/scene/PopupParts.h"
#include "game/scene/economy/ShopIcons.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

NoAdsDiscountPopupView* NoAdsDiscountPopupBuilder::Build(GameObject& popupsRoot) {
  GameObject* root = SceneParts::Fill("NoAdsDiscountPopupView", &popupsRoot);
  root->SetActive(false);
  SceneParts::Rounded(root, PopupParts::kBackdrop, 0, true);  // takes the touches under it

  GameObject* card = PopupParts::Card(root, "Content", Vector2{900, 1040});
  // The scale sits on the card alone, so the backdrop keeps its full size while the card is at
  // half.
  card->transform().SetLocalScale(Vector2{0.5f, 0.5f});
  PopupParts::Header(card, TextNames::RemoveAdsText);
  ShopIcons::NoAds(SceneParts::Top("Icon", card, 250, Vector2{240, 240}));

  GameObject* discount = SceneParts::Top("Discount", card, 520, Vector2{800, 130});
  auto* discountText = SceneParts::Label(discount, "", 54, Color::FromRgb(0xC0392B), engine::TextAnchor::MiddleCenter, true);
  discountText->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);

  GameObject* full = SceneParts::Top("FullPrice", card, 680, Vector2{300, 80});
  auto* fullPrice = SceneParts::Label(full, "", 48, PopupParts::kMuted, engine::TextAnchor::MiddleCenter, false);
  // The strike is a fixed bar 200 wide, so it doesn't follow the length of the price text.
  SceneParts::Rounded(SceneParts::Centre("Strike", full, Vector2{0, 0}, Vector2{200, 6}), PopupParts::kMuted, 3);

  engine::Text* offerPrice = nullptr;
  // GreenButton hands back the button's label through its last argument, so offerPrice is null
  // until this call.
  engine::Button* buy = PopupParts::GreenButton(card, "BuyButton", 790, Vector2{560, 150}, &offerPrice);
  engine::Button* close = PopupParts::CloseButton(card);

  auto* popup = root->AddComponent<NoAdsDiscountPopupView>();
  popup->closeButton = close;
  popup->buyButton = buy;
  popup->discountText = discountText;
  popup->fullPriceText = fullPrice;
  popup->offerPriceText = offerPrice;
  return popup;
}
