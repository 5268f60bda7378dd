/*
 * Lays out the rewarded-gold popup from back to front on a root that is inactive from the start.
 * The view is added at the end and receives the two buttons and the two changing texts; ribbon,
 * glow, coin and wheel mark are plain decoration. The amount and the countdown begin with
 * placeholder texts.
 */
#include "game/scene/economy/HundoRewardedPopupBuilder.h"

#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "game/economy/HundoRewardedPopupView.h"
#include "game/localisation/LocalisedText.h"
#include "game/scene/SceneShapes.h"
#include "game/scene/SceneWidgets.h"
#include "game/scene/economy/EconomyPopupParts.h"

using engine::Color;
using engine::GameObject;
using EconomyPopupParts::Box;
using EconomyPopupParts::Caption;

HundoRewardedPopupView* HundoRewardedPopupBuilder::Build(GameObject* popupLayer) {
  GameObject* root = SceneShapes::Stretched("HundoRewardedPopupView", popupLayer);
  root->SetActive(false);
  // The returned shade is not kept: this backdrop has its full dimness from the start and is not
  // handed to the view for fading.
  EconomyPopupParts::Backdrop(root, 0.72f);

  GameObject* content = Box("Content", root, {0, 40}, {880, 1040});
  // The card starts at half size together with its children. Offsets below are in the card's own
  // units, so the ribbon's 450 appears as 225 until the scale grows.
  content->transform().SetLocalScale({0.5f, 0.5f});
  SceneWidgets::Card(content, Color::FromRgb(0xFFF8EC), 64, 14, 0.3f);

  // The card's upper edge is at 520 and the ribbon spans 370 to 530, so it sticks out 10 above the
  // card.
  GameObject* ribbon = Box("Ribbon", content, {0, 450}, {700, 160});
  SceneWidgets::Card(ribbon, Color::FromRgb(0xFF5E7A), 80, 10, 0.3f);
  GameObject* title = SceneShapes::Stretched("Title", ribbon);
  Caption(title, 74, Color::white)->SetText("Free Coins");
  title->AddComponent<LocalisedText>()->textNames = TextNames::FreeCoinText;

  GameObject* glow = Box("Glow", content, {0, 150}, {420, 420});
  auto* glowShape = glow->AddComponent<engine::Shape>();
  glowShape->SetKind(engine::Shape::Kind::Circle);
  glowShape->SetGradient(Color(1.f, 0.86f, 0.35f, 0.f), Color(1.f, 0.9f, 0.45f, 0.85f), 90.f);
  glowShape->SetRaycastTarget(false);
  // Shares the glow's centre and comes after it, so the coin covers the middle and leaves a ring
  // of light 85 wide.
  GameObject* coin = Box("Coin", content, {0, 150}, {250, 250});
  SceneShapes::Picture(coin, "UI/Icons/Gold", Color::white, true)->SetRaycastTarget(false);

  GameObject* offer = Box("CoinsText", content, {0, -60}, {760, 110});
  engine::Text* coinsText = Caption(offer, 76, Color::FromRgb(0xB26A00));
  coinsText->SetText("+ 50");

  engine::Button* video = SceneWidgets::PillButton("VideoButton", content, 660, "", Color::FromRgb(0x27AE60),
                                                   Color::FromRgb(0x6FDC8C), {600, 160});
  // The label moves right to make room for the video mark, which is 92 wide and centred at -170,
  // so it covers -216 to -124. If there is no object at this path, the button simply keeps its
  // label as built.
  if (GameObject* label = video->gameObject().Find("Face/Label")) {
    label->transform().SetAnchoredPosition({46, 0});
    label->AddComponent<LocalisedText>()->textNames = TextNames::WatchText;
  }
  EconomyPopupParts::VideoMark(&video->gameObject(), {-170, 0}, Color::FromRgb(0x27AE60));

  // The wheel's renewal: a small wheel mark and the countdown.
  GameObject* timer = Box("WheelTimer", content, {0, -420}, {460, 80});
  // Built by hand and not with TimerPill, whose text fills the whole pill. Here the wheel mark
  // ends at x -142 and the text's box runs from -130 to 190, so they do not overlap.
  auto* timerFace = timer->AddComponent<engine::Shape>();
  timerFace->SetCornerRadius(40);
  timerFace->SetColor(Color::FromRgb(0x3D3A5C));
  timerFace->SetRaycastTarget(false);
  GameObject* mark = Box("WheelMark", timer, {-170, 0}, {56, 56});
  auto* wheelMark = mark->AddComponent<engine::Shape>();
  wheelMark->SetKind(engine::Shape::Kind::Circle);
  wheelMark->SetGradient(Color::FromRgb(0xFF6B6B), Color::FromRgb(0xFFC145), 45.f);
  wheelMark->SetRaycastTarget(false);
  GameObject* hub = Box("Hub", mark, {0, 0}, {18, 18});
  auto* hubShape = hub->AddComponent<engine::Shape>();
  hubShape->SetKind(engine::Shape::Kind::Circle);
  hubShape->SetColor(Color::white);
  hubShape->SetRaycastTarget(false);
  GameObject* countdown = Box("WheelTimerText", timer, {30, 0}, {320, 80});
  engine::Text* timerText = Caption(countdown, 50, Color::white);
  timerText->SetText("--:--:--");

  auto* view = root->AddComponent<HundoRewardedPopupView>();
  view->videoButton = video;
  // Created last in the card, so it draws over the ribbon and takes the tap where the two overlap:
  // the ribbon ends at x 350 and the button begins at 345.
  view->closeButton = EconomyPopupParts::CloseButton(content, {400, 480});
  view->coinsText = coinsText;
  view->wheelTimerText = timerText;
  return view;
}
