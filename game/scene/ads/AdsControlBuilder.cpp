/*
 * Builds the ads-control popup: a shade over the whole area, a box with the counter, the hours or
 * timer line and the watch and buy buttons, and a template of the button that opens onto the
 * gameplay screen. The root is switched off before its children are made and stays off on return.
 * The AdsControl component is added last and receives the parts it works with; no click handlers
 * are attached here.
 */
#include "game/scene/ads/AdsControlBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Shape.h"
#include "game/localisation/LocalisedText.h"
#include "game/scene/PopupParts.h"
#include "game/scene/SceneParts.h"
#include "game/scene/economy/ShopIcons.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// The round ads-control button as the gameplay screen shows it, upper left.
GameObject* ButtonTemplate(GameObject* root) {
  GameObject* o = GameObject::Create("AdsControlButton", root);
  auto& rt = o->transform();
  // Anchored to the parent's top left corner with a centred pivot, so the button's centre is 110
  // to the right and 330 down; it spans 35 to 185 across and 255 to 405 down.
  rt.SetAnchors(Vector2{0, 1}, Vector2{0, 1});
  rt.SetPivot(Vector2{0.5f, 0.5f});
  rt.SetAnchoredPosition(Vector2{110, -330});
  rt.SetSizeDelta(Vector2{150, 150});
  auto* face = SceneParts::Gradient(o, Color::FromRgb(0x2E86DE), Color::FromRgb(0x74B9FF), 75, true);
  face->SetKind(engine::Shape::Kind::Circle);
  ShopIcons::NoAds(SceneParts::Centre("Icon", o, Vector2{}, Vector2{100, 100}));
  o->AddComponent<engine::CanvasGroup>();
  auto* button = o->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  // The template is switched off itself, not just through the popup root, so it stays hidden when
  // the popup is activated.
  o->SetActive(false);
  return o;
}

}  // namespace

AdsControl* AdsControlBuilder::Build(GameObject& popupsRoot) {
  GameObject* root = SceneParts::Fill("AdsControl", &popupsRoot);
  root->SetActive(false);

  // Created before the box so that the box is drawn over it.
  GameObject* shadeObject = SceneParts::Fill("Shade", root);
  SceneParts::Rounded(shadeObject, Color(0.05f, 0.04f, 0.12f, 1.f), 0, true);
  auto* shade = shadeObject->AddComponent<engine::CanvasGroup>();
  // The shade's colour is opaque, so the group's alpha alone sets how dark it looks; it starts
  // fully clear.
  shade->SetAlpha(0);
  auto* background = shadeObject->AddComponent<engine::Button>();

  GameObject* box = PopupParts::Card(root, "Box", Vector2{900, 1180});
  PopupParts::Header(box, TextNames::RemoveAdsText);
  PopupParts::Localised(SceneParts::Top("Title", box, 230, Vector2{800, 80}), TextNames::charnotif6, 50, PopupParts::kInk);

  GameObject* counter = SceneParts::Top("WatchedCount", box, 330, Vector2{300, 130});
  SceneParts::Rounded(counter, Color::FromRgb(0xF2EEFF), 65);
  auto* watched = SceneParts::Label(SceneParts::Fill("Label", counter), "", 72, Color::FromRgb(0x7B5CFA),
                                    engine::TextAnchor::MiddleCenter, true);

  GameObject* hours = SceneParts::Top("Hours", box, 490, Vector2{800, 110});
  auto* hoursText = SceneParts::Label(hours, "", 44, PopupParts::kMuted, engine::TextAnchor::MiddleCenter, false);
  hoursText->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
  // The timer takes exactly the same place as the hours line, 490 to 600 below the box's top. It
  // starts off, leaving the hours line in view; showing both would print one text over the other.
  GameObject* timer = SceneParts::Top("Timer", box, 490, Vector2{800, 110});
  auto* timerText = SceneParts::Label(timer, "00:00:00", 80, PopupParts::kInk, engine::TextAnchor::MiddleCenter, true);
  timer->SetActive(false);

  // GreenButton hands the caption back through the pointer argument. It is used below without a
  // null check, so the call has to fill it.
  engine::Text* watchCaption = nullptr;
  engine::Button* watch = PopupParts::GreenButton(box, "WatchButton", 630, Vector2{640, 150}, &watchCaption);
  GameObject* watchHint = SceneParts::Top("WatchText", box, 790, Vector2{800, 70});
  auto* watchText = SceneParts::Label(watchHint, "", 40, PopupParts::kMuted, engine::TextAnchor::MiddleCenter, false);
  // The caption is off while LocalisedText is added and given its text key, so the object is
  // switched on again only with the key in place.
  watchCaption->gameObject().SetActive(false);
  watchCaption->gameObject().AddComponent<LocalisedText>()->textNames = TextNames::WatchText;
  watchCaption->gameObject().SetActive(true);

  // The price label starts without a text key, unlike the watch caption, and goes to the popup as
  // `priceText`. The button ends at 1080, leaving 100 units of the 1180 high box below it.
  engine::Text* price = nullptr;
  engine::Button* buy = PopupParts::GreenButton(box, "BuyButton", 930, Vector2{640, 150}, &price,
                                                Color::FromRgb(0xF7971E), Color::FromRgb(0xFFC94A));

  engine::Button* close = PopupParts::CloseButton(box);

  auto* popup = root->AddComponent<AdsControl>();
  popup->closeButton = close;
  popup->backgroundButton = background;
  popup->buyButton = buy;
  popup->watchButton = watch;
  // The template hangs under the popup root, so it shares the root's lifetime; it is created after
  // the box and is not part of it.
  popup->adsControlButtonTemplate = ButtonTemplate(root);
  popup->box = &box->transform();
  popup->shade = shade;
  popup->timerObject = timer;
  popup->hoursObject = hours;
  popup->timerText = timerText;
  popup->hoursText = hoursText;
  popup->watchText = watchText;
  popup->watchedCountText = watched;
  popup->priceText = price;
  return popup;
}
