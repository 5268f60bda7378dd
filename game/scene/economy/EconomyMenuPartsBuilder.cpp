/*
 * Hangs the economy's pieces on a menu that already exists and hands the objects that change later
 * to the two services as fields. The quest bar depends on the menu having its quest button, while
 * the gift holder is built in either case. The quest's glow starts inactive, its fill empty and
 * the gift's wrapper at scale zero, so no reward shows until something changes them.
 */
#include "game/scene/economy/EconomyMenuPartsBuilder.h"

#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "game/economy/ButterflyGiftService.h"
#include "game/economy/QuestService.h"
#include "game/scene/PillSprite.h"
#include "game/scene/SceneShapes.h"
#include "game/scene/SceneWidgets.h"
#include "game/scene/economy/EconomyPopupParts.h"
#include "game/ui/MenuActionUtility.h"

using engine::Color;
using engine::GameObject;
using EconomyPopupParts::Box;
using EconomyPopupParts::Caption;

namespace {

engine::Image* Pill(GameObject* object, Color color, engine::Image::Type type) {
  auto* image = object->AddComponent<engine::Image>();
  image->SetSprite(PillSprite::Get());
  image->SetType(type);
  image->SetColor(color);
  // The pill takes no touches, so a tap on it goes to the button it decorates.
  image->SetRaycastTarget(false);
  return image;
}

// Under the quest button's face: a small bar of the day's levels, and a glow behind the face while
// the day's reward waits.
void QuestBar(GameObject& button, QuestService& quest) {
  GameObject* glow = Box("QuestGlow", &button, {0, 14}, {230, 230});
  // Siblings draw in order, so as the newest child the glow would cover the button's face; index 0
  // puts it behind.
  glow->SetSiblingIndex(0);
  auto* ring = glow->AddComponent<engine::Shape>();
  ring->SetKind(engine::Shape::Kind::Circle);
  ring->SetGradient(Color(1.f, 0.85f, 0.3f, 0.f), Color(1.f, 0.92f, 0.45f, 0.95f), 90.f);
  ring->SetRaycastTarget(false);
  glow->SetActive(false);

  GameObject* bar = Box("QuestBar", &button, {0, -62}, {136, 28});
  Pill(bar, Color::FromRgb(0x0E2A47).WithAlpha(0.85f), engine::Image::Type::Sliced);
  GameObject* fillObject = SceneShapes::Stretched("Fill", bar, 6);
  auto* fill = fillObject->AddComponent<engine::Image>();
  fill->SetType(engine::Image::Type::Filled);
  fill->SetColor(Color::FromRgb(0xFFC145));
  fill->SetRaycastTarget(false);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  // Starts empty. The image is handed over below, and its fill amount, from 0 to 1, is the day's
  // progress.
  fill->SetFillAmount(0.f);
  quest.progress = fill;
  quest.glow = glow;
}

// The gift's holder at the menu's left edge, shrunk away until a gift is placed: the countdown's bar
// first, then the gift (placed as the second child), which a tap collects once it pokes.
void GiftHolder(GameObject& chrome, MenuActionUtility& actions, ButterflyGiftService& gift) {
  GameObject* wrapper = SceneShapes::Box("ButterflyGift", &chrome, {0.f, 0.5f}, {110, 330}, {180, 220});
  // The wrapper has no picture of its own, and the parts of the holder and the gift refuse
  // touches. This fully transparent shape is what a tap hits.
  auto* hit = wrapper->AddComponent<engine::Shape>();
  hit->SetColor(Color(1, 1, 1, 0));
  actions.collectButterflyGiftButton = wrapper->AddComponent<engine::Button>();
  // With an invisible face there is nothing to tint on a press.
  actions.collectButterflyGiftButton->SetTransition(engine::Selectable::Transition::None);

  GameObject* timer = Box("Timer", wrapper, {0, -92}, {170, 44});
  Pill(timer, Color::FromRgb(0x3D3A5C), engine::Image::Type::Sliced);
  engine::Text* text = Caption(SceneShapes::Stretched("Text", timer), 30, Color::white);
  text->SetText("00:00");
  GameObject* place = Box("GiftPosition", wrapper, {0, 20}, {10, 10});

  // The template hangs from the menu and not from the wrapper, so the wrapper's zero scale does
  // not apply to it; being inactive keeps it out of sight.
  GameObject* present = Box("ButterflyGiftTemplate", &chrome, {0, 0}, {140, 140});
  GameObject* body = Box("Body", present, {0, -14}, {120, 96});
  SceneWidgets::GradientPanel(body, Color::FromRgb(0xC0392B), Color::FromRgb(0xFF6B6B), 16)->SetRaycastTarget(false);
  GameObject* lid = Box("Lid", present, {0, 40}, {136, 34});
  SceneWidgets::GradientPanel(lid, Color::FromRgb(0xD9453B), Color::FromRgb(0xFF8A80), 12)->SetRaycastTarget(false);
  GameObject* band = Box("Band", present, {0, 0}, {26, 130});
  SceneWidgets::Panel(band, Color::FromRgb(0xFFC145), 6)->SetRaycastTarget(false);
  present->SetActive(false);

  // Scaled to zero instead of switched off: the holder stays active, and growing the scale is
  // enough to show it.
  wrapper->transform().SetLocalScale({0, 0});
  gift.wrapper = &wrapper->transform();
  gift.timer = &timer->transform();
  gift.giftTimerText = text;
  gift.giftPosition = &place->transform();
  gift.giftTemplateButterfly = present;
}

}  // namespace

void EconomyMenuPartsBuilder::Build(MenuActionUtility& actions, QuestService& quest, ButterflyGiftService& gift) {
  // A menu without the quest button gets no bar, and this builder then leaves quest.progress and
  // quest.glow as they were.
  if (engine::Button* questButton = actions.questButton2.Get()) QuestBar(questButton->gameObject(), quest);
  GiftHolder(actions.gameObject(), actions, gift);
}
