/*
 * Builds the challenge promotion: a round button for the gameplay screen and the popup that offers
 * a challenge. Both carry a daily and an expedition variant side by side, and their components get
 * pointers to each so that they can show the one that applies. The popup borrows its expedition
 * card from ChallengePopupBuilder without buttons and adds its own pair below it. The button and
 * the popup are returned switched off.
 */
#include "game/scene/modes/ChallengePromoBuilder.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Shape.h"
#include "game/modes/ChallengePromoButton.h"
#include "game/modes/ChallengePromoView.h"
#include "game/modes/Expedition.h"
#include "game/scene/SceneParts.h"
#include "game/scene/modes/ChallengeParts.h"
#include "game/scene/modes/ChallengePopupBuilder.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace ChallengeParts;

namespace {

constexpr Vector2 kCardSize{900, 1120};

// A circle with a glyph scaled to it: at side 220 the glyph is 121 high. The centre, not an edge,
// goes to `at`.
GameObject* Badge(GameObject* parent, const std::string& name, Color bottom, Color top, const std::string& glyph,
                  Vector2 at, float side) {
  GameObject* badge = SceneParts::Centre(name, parent, at, {side, side});
  SceneParts::Gradient(badge, bottom, top, side / 2)->SetKind(engine::Shape::Kind::Circle);
  Caption(badge, glyph, side * 0.55f, Color::white, false);
  return badge;
}

}  // namespace

ChallengePromoButton* ChallengePromoBuilder::BuildButton(GameObject& safeArea, Vector2 at) {
  GameObject* object = SceneParts::Centre("ChallengePromoButton", &safeArea, at, {150, 150});
  auto* face = SceneParts::Gradient(object, Color::FromRgb(0xE5670E), Color::FromRgb(0xFFAA3B), 75, true);
  face->SetKind(engine::Shape::Kind::Circle);
  auto* button = object->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  object->AddComponent<engine::CanvasGroup>();
  auto* promo = object->AddComponent<ChallengePromoButton>();
  promo->button = button;
  // The sun and the flag fill the same button and neither is switched off here, so the component
  // has to leave one of them showing.
  promo->dailyPicture = SceneParts::Fill("Daily", object);
  Caption(promo->dailyPicture.Get(), "\u2600", 80, Color::white, false);
  promo->expeditionPicture = SceneParts::Fill("Expedition", object);
  Caption(promo->expeditionPicture.Get(), "\u2691", 80, Color::white, false);
  object->SetActive(false);
  return promo;
}

ChallengePromoView* ChallengePromoBuilder::BuildPopup(GameObject& popupLayer) {
  GameObject* root = SceneParts::Fill("ChallengePromoView", &popupLayer);
  root->SetActive(false);
  GameObject* shade = SceneParts::Fill("Shade", root);
  // The colour is fully opaque; the canvas group added to the same object is what the view gets to
  // control how strongly the shade shows.
  SceneParts::Rounded(shade, Color(0.05f, 0.04f, 0.14f, 1.f), 0, true);
  auto* view = root->AddComponent<ChallengePromoView>();
  view->shade = shade->AddComponent<engine::CanvasGroup>();
  view->backgroundButton = shade->AddComponent<engine::Button>();

  GameObject* content = SceneParts::Centre("Content", root, {0, 0}, kCardSize);
  view->content = &content->transform();
  GameObject* shadow = SceneParts::Fill("Shadow", content);
  shadow->transform().SetAnchoredPosition({0, -16});
  SceneParts::Rounded(shadow, Color(0.f, 0.f, 0.f, 0.35f), 64);
  SceneParts::Gradient(SceneParts::Fill("Face", content), Color::FromRgb(0x2E2372), Color::FromRgb(0x6A4FD6), 64, true);

  // Centred on the card's upper edge at y = 560, so half of the 220 badge stands out above it. The
  // expedition's badge takes the same spot, so one of them has to be hidden.
  view->dailyLogo = Badge(content, "DailyLogo", Color::FromRgb(0xFF7B3A), Color::FromRgb(0xFFC24B), "\u2600",
                          {0, kCardSize.y / 2}, 220);
  view->expeditionLogo = Badge(content, "ExpeditionLogo", Color::FromRgb(0x1E88C9), Color::FromRgb(0x6FD1F5),
                               "\u2691", {0, kCardSize.y / 2}, 220);

  GameObject* daily = SceneParts::Fill("Daily", content);
  view->dailyContainer = daily;
  Localised(SceneParts::Centre("Kind", daily, {0, 300}, {800, 90}), TextNames::ccChallengeTitle, 56, kGold);
  view->dailyTitle = Caption(SceneParts::Centre("DailyTitle", daily, {0, 180}, {820, 110}), "", 72, Color::white);
  Localised(SceneParts::Centre("Line", daily, {0, 0}, {760, 160}), TextNames::ccChallengeDesc1, 46, Color::white);
  engine::Text* play = nullptr;
  view->dailyButton = Pill(daily, "DailyButton", {0, -330}, {520, 140}, Color::FromRgb(0x1E9E55),
                           Color::FromRgb(0x5FDB8C), &play, 60);
  // Pill leaves a plain caption; this puts the translated text on that same label object.
  Localised(&play->gameObject(), TextNames::PlayText, 60, Color::white);

  GameObject* expedition = SceneParts::Fill("Expedition", content);
  view->expeditionContainer = expedition;
  // Asked for without buttons, because the way in differs here: the popup has its own buy and go
  // buttons outside the card.
  Expedition* card = ChallengePopupBuilder::BuildCard(*expedition, "ExpeditionCard", false);
  // Raised and shrunk to fit between badge and buttons. The card's 740 becomes 703, so it spans y
  // from about 412 down to -292, while the badge ends at 450 and the buttons start at -375.
  card->transform().SetAnchoredPosition({0, 60});
  card->transform().SetLocalScale({0.95f, 0.95f});
  // BuildCard returns its page switched off. Here the surrounding expedition container decides
  // whether the card is seen, so the page itself is turned on; the card's inner container remains
  // off.
  card->gameObject().SetActive(true);
  view->expeditionCard = card;
  engine::Text* buy = nullptr;
  view->expeditionBuyButton = Pill(expedition, "BuyButton", {0, -440}, {520, 130}, Color::FromRgb(0x1E9E55),
                                   Color::FromRgb(0x5FDB8C), &buy, 56);
  Localised(&buy->gameObject(), TextNames::PlayText, 56, Color::white);
  // Shifted left for the fee chip, which sits on the right half of the button as on the hub's
  // cards.
  buy->transform().SetAnchoredPosition({-90, 0});
  GameObject* price = SceneParts::Centre("Fee", &view->expeditionBuyButton->gameObject(), {130, 0}, {210, 84});
  SceneParts::Rounded(price, Color::FromRgb(0x16804A), 42);
  Coin(price, {-62, 0}, 58);
  view->feeText = Caption(SceneParts::Centre("FeeText", price, {26, 0}, {170, 70}), "", 42, Color::white);
  engine::Text* go = nullptr;
  // Lies exactly over the buy button but has no fee chip, so its caption stays centred. Both are
  // active after building, and the view must show one at a time.
  view->expeditionGoButton = Pill(expedition, "GoButton", {0, -440}, {520, 130}, Color::FromRgb(0x1E9E55),
                                  Color::FromRgb(0x5FDB8C), &go, 56);
  Localised(&go->gameObject(), TextNames::ingame97, 56, Color::white);
  // The daily variant is left on and this one off, so the two do not overlap before the view has
  // chosen.
  expedition->SetActive(false);
  return view;
}
