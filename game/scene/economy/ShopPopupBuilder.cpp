/*
 * Builds the shop as a fixed backdrop and title with a scrolling list below them. Each section is
 * a header followed by its cards, and the vertical layout stacks them in the order they are
 * created, so the order of calls in Build is the order on screen. NewCard makes the parts the
 * cards share, and the functions for each kind of product add the icon, name and amounts. Prices
 * and amounts are left blank: a card carries its product id, and its view holds the texts to be
 * filled.
 */
#include "game/scene/economy/ShopPopupBuilder.h"

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/localisation/LocalisedText.h"
#include "game/scene/PopupParts.h"
#include "game/scene/SceneParts.h"
#include "game/scene/SceneShapes.h"
#include "game/scene/economy/ShopIcons.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

const Color kBackdrop = Color::FromRgb(0x4E3DB8);
const Color kInk = Color::FromRgb(0x3D3A5C);
const Color kCard = Color::FromRgb(0xFFFDF9);
const Color kOffer = Color::FromRgb(0xFFF1D6);
const Color kBuyBottom = Color::FromRgb(0x23A25B);
const Color kBuyTop = Color::FromRgb(0x5FD98A);
const Color kRibbonBottom = Color::FromRgb(0xF7971E);
const Color kRibbonTop = Color::FromRgb(0xFFC94A);

constexpr float kCardWidth = 1040;
constexpr float kHeaderWidth = 1105;
constexpr float kHeaderHeight = 210;  // the menu chrome's header along the top edge


// A piece placed by its centre, measured from the centre of its parent.
GameObject* At(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
  return SceneParts::Centre(name, parent, position, size);
}

// A section header: a ribbon across the list with its title.
engine::RectTransform* Header(GameObject* content, const std::string& name, TextNames title) {
  // No position is set, because the layout group places the header among the cards. The returned
  // transform goes into the list of headers the view receives.
  GameObject* header = GameObject::Create(name, content);
  header->transform().SetSizeDelta(Vector2{kHeaderWidth, 100});
  // Only this band is drawn. The header object around it is an invisible box, wider than the
  // ribbon.
  GameObject* band = At("Band", header, Vector2{0, 0}, Vector2{640, 88});
  SceneParts::Gradient(band, kRibbonBottom, kRibbonTop, 44);
  PopupParts::Localised(SceneParts::Fill("Title", band), title, 50, Color::white);
  return &header->transform();
}

// What NewCard returns: the view, to register texts with, and the object, to hang further pieces
// on. Both belong to the same card.
struct Card {
  ShopItemView* view;
  GameObject* object;
};

// A card with its face, its price button on the right and no contents yet.
Card NewCard(GameObject* content, ProductId id, float height, Color face) {
  GameObject* o = GameObject::Create(std::string("Card_") + std::string(EnumName(id)), content);
  o->transform().SetSizeDelta(Vector2{kCardWidth, height});
  GameObject* shadow = SceneParts::Fill("Shadow", o);
  // The shadow is the first child and sits 10 lower, so the face covers all but its lower rim.
  shadow->transform().SetAnchoredPosition(Vector2{0, -10});
  SceneParts::Rounded(shadow, Color(0.1f, 0.05f, 0.3f, 0.3f), 44);
  SceneParts::Rounded(SceneParts::Fill("Face", o), face, 44);

  GameObject* buy = GameObject::Create("BuyButton", o);
  auto& brt = buy->transform();
  // Anchor and pivot both lie on the right edge at mid-height, so the offset of -36 is the gap
  // between the button and the card's edge.
  brt.SetAnchors(Vector2{1, 0.5f}, Vector2{1, 0.5f});
  brt.SetPivot(Vector2{1, 0.5f});
  // A tall card gets its button near the bottom, leaving room for contents above. For a height of
  // 400 this gives -200 + 100 = -100, which puts the button's centre 100 above the lower edge.
  // Cards of 200 and 220 get 0 and stay centred.
  brt.SetAnchoredPosition(Vector2{-36, height > 300 ? -height / 2 + 100 : 0});
  brt.SetSizeDelta(Vector2{300, 124});
  GameObject* buyShadow = SceneParts::Fill("Shadow", buy);
  buyShadow->transform().SetAnchoredPosition(Vector2{0, -8});
  SceneParts::Rounded(buyShadow, Color(0.05f, 0.35f, 0.18f, 0.45f), 62);
  auto* buyFace = SceneParts::Gradient(SceneParts::Fill("Face", buy), kBuyBottom, kBuyTop, 62, true);
  auto* button = buy->AddComponent<engine::Button>();
  // The button's own object has no graphic, so the face stands in as its target.
  button->SetTargetGraphic(buyFace);
  auto* price = SceneParts::Label(SceneParts::Fill("Price", buy), "", 50, Color::white,
                                  engine::TextAnchor::MiddleCenter, true);

  auto* view = o->AddComponent<ShopItemView>();
  // The id links the card to its store product and to its granted items; a wrong one would show
  // and sell another product.
  view->shopProductId = id;
  view->shopItemPrice = price;
  view->buyButton = button;
  return {view, o};
}

engine::Text* Amount(GameObject* parent, Vector2 position, float width, float size) {
  return SceneParts::Label(At("Amount", parent, position, Vector2{width, 100}), "", size, kInk,
                           engine::TextAnchor::MiddleLeft, true);
}

void GoldCard(GameObject* content, ProductId id, int coins, bool popular) {
  Card card = NewCard(content, id, 200, kCard);
  GameObject* icon = At("Icon", card.object, Vector2{-390, 0}, Vector2{170, 170});
  ShopIcons::CoinPile(icon, coins);
  // Labels in shopItemAmounts are matched by position to the product's items in the catalogue. A
  // gold pack has one label, so it shows the first item.
  card.view->shopItemAmounts.emplace_back(Amount(card.object, Vector2{-40, 0}, 380, 76));
  if (popular) {
    // The badge spans 67 to 125 above the card's centre while the card ends at 100, so it stands
    // out 25 over the top edge.
    GameObject* badge = At("Badge", card.object, Vector2{-330, 96}, Vector2{300, 58});
    SceneParts::Gradient(badge, Color::FromRgb(0xE8457A), Color::FromRgb(0xFF7AA2), 29);
    PopupParts::Localised(SceneParts::Fill("Label", badge), TextNames::MostPopularText, 30, Color::white);
  }
}

void HintCard(GameObject* content, ProductId id) {
  Card card = NewCard(content, id, 200, kCard);
  GameObject* icon = At("Icon", card.object, Vector2{-390, 0}, Vector2{150, 150});
  ShopIcons::Hint(icon);
  // Every hint pack has the same name, so the amount below it is what tells the packs apart.
  card.view->itemName = PopupParts::Localised(At("Name", card.object, Vector2{-120, 40}, Vector2{300, 70}), TextNames::hintTitle,
                                  44, Color::FromRgb(0x8A87A8));
  card.view->itemName->SetAlignment(engine::TextAnchor::MiddleLeft);
  card.view->shopItemAmounts.emplace_back(Amount(card.object, Vector2{-40, -26}, 380, 68));
}

// The card registers no amount label, since being free of ads has no number to show.
void NoAdsCard(GameObject* content) {
  Card card = NewCard(content, ProductId::no_ads, 220, kCard);
  ShopIcons::NoAds(At("Icon", card.object, Vector2{-390, 0}, Vector2{150, 150}));
  card.view->itemName =
      PopupParts::Localised(At("Name", card.object, Vector2{-60, 0}, Vector2{420, 110}), TextNames::RemoveAdsText, 56, kInk);
  card.view->itemName->SetAlignment(engine::TextAnchor::MiddleLeft);
}

void StarterPackCard(GameObject* content) {
  // The height of 400 is over the limit of 300 in NewCard, so the price button moves to the lower
  // right and the row of chips fits above it.
  Card card = NewCard(content, ProductId::starter_pack, 400, kOffer);
  card.view->itemName = PopupParts::Localised(At("Name", card.object, Vector2{0, 140}, Vector2{960, 80}), TextNames::charnotif4,
                                  50, Color::FromRgb(0xC0392B));
  // One chip per granted item, in the catalogue's order: gold, hints, targeted hints, no ads.
  struct Chip {
    const char* name;
    // A plain function pointer, so the icon functions that take only a square fit directly.
    // CoinPile also needs a count and is wrapped in a lambda that captures nothing.
    void (*icon)(GameObject*);
    bool amount;
  };
  const Chip chips[] = {{"Gold", [](GameObject* o) { ShopIcons::CoinPile(o, 2); }, true},
                        {"Hints", ShopIcons::Hint, true},
                        {"TargetedHints", ShopIcons::TargetedHint, true},
                        {"NoAds", ShopIcons::NoAds, false}};
  // The chips are centred at -390, -210, -30 and 150. The last one shares its columns with the
  // price button, but its icon ends at y = -25 and the button starts at -38.
  float x = -390;
  for (const Chip& chip : chips) {
    GameObject* o = At(chip.name, card.object, Vector2{x, 20}, Vector2{150, 150});
    GameObject* picture = At("Icon", o, Vector2{0, 10}, Vector2{110, 110});
    chip.icon(picture);
    // Only chips with an amount add a label, so labels and catalogue items stay in step only while
    // the chip without one comes last. Placed earlier, it would shift each later amount onto the
    // wrong item.
    if (chip.amount) {
      card.view->shopItemAmounts.emplace_back(SceneParts::Label(At("Amount", o, Vector2{0, -70}, Vector2{200, 60}), "",
                                                                44, kInk, engine::TextAnchor::MiddleCenter, true));
    }
    x += 180;
  }
}

}  // namespace

ShopPopupView* ShopPopupBuilder::Build(GameObject& popupsRoot) {
  GameObject* root = SceneParts::Fill("ShopPopupView", &popupsRoot);
  root->SetActive(false);
  // The backdrop leaves the chrome's header free: its back button and gold counter stay in reach.
  GameObject* backgroundObject = SceneParts::Fill("Background", root);
  // The stretched backdrop loses 210 in height and moves down by 105, so its lower edge stays on
  // the screen's edge and only the top opens up.
  backgroundObject->transform().SetSizeDelta(Vector2{0, -kHeaderHeight});
  backgroundObject->transform().SetAnchoredPosition(Vector2{0, -kHeaderHeight / 2});
  auto* background = backgroundObject->AddComponent<engine::Image>();
  background->SetColor(kBackdrop);  // takes the touches under the shop

  GameObject* logo = SceneParts::Top("Logo", root, 250, Vector2{800, 120});
  PopupParts::Localised(logo, TextNames::ShopText, 88, Color::white);
  GameObject* extras = SceneParts::Top("HeaderExtras", root, 370, Vector2{800, 60});
  PopupParts::Localised(extras, TextNames::charnotif6, 38, Color::FromRgb(0xFFE08A), false);

  GameObject* scrollObject = GameObject::Create("ScrollView", root);
  auto& srt = scrollObject->transform();
  srt.SetAnchors(Vector2{0, 0}, Vector2{1, 1});
  srt.SetPivot(Vector2{0.5f, 0.5f});
  // Leaves 450 free at the top for the title and 40 at the bottom. The height shrinks by 490, and
  // the centre moves by (40 - 450) / 2 = -205 to make the two margins unequal.
  srt.SetSizeDelta(Vector2{0, -450 - 40});
  srt.SetAnchoredPosition(Vector2{0, (40 - 450) / 2.f});
  const SceneParts::VerticalScroll list = SceneParts::MakeVerticalScroll(scrollObject, "Content");
  GameObject* content = list.content;
  // KeepSizes leaves the heights set on the cards and headers alone, so the group only stacks
  // them, 28 apart.
  auto* layout = SceneParts::KeepSizes(content->AddComponent<engine::VerticalLayoutGroup>(),
                                       engine::TextAnchor::UpperCenter, 28);
  layout->SetPadding(engine::RectOffset{0, 0, 20, 40});

  std::vector<engine::Ref<engine::RectTransform>> headers;
  headers.emplace_back(Header(content, "HeaderOffers", TextNames::SpecialOfferText));
  StarterPackCard(content);
  NoAdsCard(content);
  headers.emplace_back(Header(content, "HeaderGold", TextNames::ingame147));
  const ProductId gold[] = {ProductId::gem_1, ProductId::gem_2, ProductId::gem_3,
                            ProductId::gem_4, ProductId::gem_5, ProductId::gem_6};
  // Integer division raises the pile every second pack: i = 0 and 1 give one coin, 2 and 3 give
  // two, 4 and 5 give three. The badge goes to gem_3 alone.
  for (int i = 0; i < 6; ++i) GoldCard(content, gold[i], 1 + i / 2, gold[i] == ProductId::gem_3);
  headers.emplace_back(Header(content, "HeaderHints", TextNames::hintTitle));
  for (ProductId id : {ProductId::hintpack_pu1x20, ProductId::hintpack_pu1x50, ProductId::hintpack_pu1x100}) {
    HintCard(content, id);
  }

  auto* popup = root->AddComponent<ShopPopupView>();
  popup->background = background;
  popup->logo = logo;
  popup->headerExtras = extras;
  // The vector is moved out here, so headers must not be used after this line.
  popup->headers = std::move(headers);
  popup->scroll = list.scroll;
  return popup;
}
