/*
 * Lays out the daily quest's screen and splits its moving parts between two owners. The quest
 * service receives the progress label, the fill, the check mark, the glow and both titles, while
 * the view keeps the countdown and the close button. Build needs the service to exist first,
 * because it writes straight into its fields at the end. Pieces that depend on the quest's state
 * start hidden or empty, so the screen shows no progress until the service updates it.
 */
#include "game/scene/economy/QuestPopupBuilder.h"

#include <string>

#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "game/config/GemConfig.h"
#include "game/economy/QuestPopupView.h"
#include "game/economy/QuestService.h"
#include "game/localisation/LocalisedText.h"
#include "game/scene/PillSprite.h"
#include "game/scene/SceneShapes.h"
#include "game/scene/SceneWidgets.h"
#include "game/scene/economy/EconomyPopupParts.h"

using engine::Color;
using engine::GameObject;
using EconomyPopupParts::Box;
using EconomyPopupParts::Caption;

namespace {

// Makes a box with a wrapped caption and attaches the text id to the same object. It returns the
// object rather than the text, so the caller can switch the whole label on and off, as with the
// two titles.
GameObject* Localised(GameObject* parent, const std::string& name, engine::Vector2 offset, engine::Vector2 size,
                      TextNames id, float fontSize, Color color, bool bold = true) {
  GameObject* object = Box(name, parent, offset, size);
  engine::Text* text = Caption(object, fontSize, color, bold);
  text->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
  object->AddComponent<LocalisedText>()->textNames = id;
  return object;
}

}  // namespace

QuestPopupView* QuestPopupBuilder::Build(GameObject* popupLayer, QuestService& quest) {
  GameObject* root = SceneShapes::Stretched("QuestPopupView", popupLayer);
  root->SetActive(false);
  EconomyPopupParts::Backdrop(root, 0.6f);

  GameObject* content = Box("Content", root, {0, 20}, {900, 1060});
  SceneWidgets::Card(content, Color::FromRgb(0xFFF8EC), 64, 14, 0.3f);
  GameObject* ribbon = Box("Ribbon", content, {0, 460}, {720, 160});
  SceneWidgets::Card(ribbon, Color::FromRgb(0x2E8F63), 80, 10, 0.3f);
  // The ribbon's label in two variants: one for Bulgarian, Russian, Ukrainian and Greek, one for
  // every other language; the quest service shows the right one.
  GameObject* jsText = Localised(ribbon, "Title", {0, 0}, {680, 150}, TextNames::dailyquesttext, 70, Color::white);
  // Both titles fill the same place on the ribbon, so only one may be active at a time. This one
  // starts hidden and is set smaller, at 64 against 70.
  GameObject* text = Localised(ribbon, "TitleCyrillic", {0, 0}, {680, 150}, TextNames::dailyquesttext, 64, Color::white);
  text->SetActive(false);

  Localised(content, "Tip", {0, 290}, {760, 150}, TextNames::dailyquesttip, 46, SceneWidgets::Palette::Ink(), false);

  // The reward: the sack of gold and its amount, glowing while it waits.
  GameObject* glow = Box("Glow", content, {0, 70}, {440, 440});
  auto* glowShape = glow->AddComponent<engine::Shape>();
  glowShape->SetKind(engine::Shape::Kind::Circle);
  // The gradient runs from fully transparent to 0.9 opaque in nearly the same yellow, so the
  // circle reads as light and not as a disc.
  glowShape->SetGradient(Color(1.f, 0.86f, 0.35f, 0.f), Color(1.f, 0.9f, 0.45f, 0.9f), 90.f);
  glowShape->SetRaycastTarget(false);
  glow->SetActive(false);
  GameObject* coin = Box("Coin", content, {0, 80}, {220, 220});
  SceneShapes::Picture(coin, "UI/Icons/Gold", Color::white, true)->SetRaycastTarget(false);
  GameObject* amount = Box("Reward", content, {0, -80}, {400, 90});
  // The amount is read from the config once, while building; a later change to it would not reach
  // this label.
  Caption(amount, 66, Color::FromRgb(0xB26A00))->SetText("+" + std::to_string(GemConfig::DailyQuestRewardAmount()));

  // The day's progress.
  GameObject* bar = Box("ProgressBar", content, {0, -220}, {720, 96});
  auto* track = bar->AddComponent<engine::Image>();
  track->SetSprite(PillSprite::Get());
  track->SetType(engine::Image::Type::Sliced);
  track->SetColor(Color::FromRgb(0xE3D5C0));
  track->SetRaycastTarget(false);
  GameObject* fillObject = SceneShapes::Stretched("Fill", bar, 8);
  auto* fill = fillObject->AddComponent<engine::Image>();
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  // The fill amount is a fraction from 0 to 1 of the bar's width, so the bar starts empty.
  fill->SetFillAmount(0.f);
  fill->SetColor(Color::FromRgb(0x3BAF7A));
  fill->SetRaycastTarget(false);
  // The label is created after the fill, which keeps the text drawn above the growing bar.
  engine::Text* label = Caption(SceneShapes::Stretched("Label", bar), 44, SceneWidgets::Palette::Ink());
  // The bar reaches 360 to each side of its centre, so a mark 100 wide centred at 390 covers 340
  // to 440 and overhangs the right end.
  GameObject* check = Box("CheckMark", bar, {390, 0}, {100, 100});
  auto* checkFace = check->AddComponent<engine::Shape>();
  checkFace->SetKind(engine::Shape::Kind::Circle);
  checkFace->SetColor(Color::FromRgb(0x27AE60));
  checkFace->SetRaycastTarget(false);
  Caption(SceneShapes::Stretched("Tick", check), 60, Color::white)->SetText("\u2714");
  check->SetActive(false);

  // The countdown to the next day's quest, once today's is done.
  GameObject* timer = Box("Timer", content, {0, -370}, {520, 86});
  engine::Text* timerText = EconomyPopupParts::TimerPill(timer, 86, 50);
  timer->SetActive(false);

  auto* view = root->AddComponent<QuestPopupView>();
  view->timer = timer;
  view->timerText = timerText;
  view->closeButton = EconomyPopupParts::CloseButton(content, {410, 500});

  // A second Build with the same service would replace these pointers, leaving the first popup
  // without updates.
  quest.progressText = label;
  quest.progress2 = fill;
  quest.checkMark = check;
  quest.glow2 = glow;
  quest.jsText = jsText;
  quest.text = text;
  return view;
}
