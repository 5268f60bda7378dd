/*
 * Builds the carousel's objects in code, wires them into a NotificationCarousel and an
 * InGameNotificationService, and returns the service. Build measures the frame once, puts the
 * character on the left and the card view, page bullets and message to its right, then adds an
 * inactive card and an inactive bullet as templates. The scroll rect and the carousel must point
 * at the same list, and the snap and the carousel at the same pagination row, so replacing either
 * object means changing both references.
 */
#include "game/scene/ui/NotificationCarouselBuilder.h"

#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/FilledCircle.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/HorizontalScrollSnapExt.h"
#include "game/localisation/LocalisedText.h"
#include "game/localisation/TextNames.h"
#include "game/scene/SceneParts.h"
#include "game/scene/SceneWidgets.h"
#include "game/ui/InGameNotificationService.h"
#include "game/ui/NotificationCarousel.h"
#include "game/ui/NotificationCarouselItem.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr float kCharacterWidth = 170;
const Color kInk = Color::FromRgb(0x3D3A5C);

// The round guide beside the bubble: a face with eyes and a smile in one of two colours.
GameObject* Character(GameObject* parent, const std::string& name, Color face, Color cheeks) {
  GameObject* root = SceneParts::Centre(name, parent, {0, 0}, {150, 150});
  auto* head = SceneParts::Rounded(root, face, 0);
  head->SetKind(engine::Shape::Kind::Circle);
  // Each pass makes one eye and one cheek, mirrored by the sign of x: eyes at -28 and 28, cheeks
  // further out at 28 * 1.6 = 44.8 on either side.
  for (float x : {-28.f, 28.f}) {
    GameObject* eye = SceneParts::Centre("Eye", root, {x, 14}, {22, 30});
    SceneParts::Rounded(eye, kInk, 11);
    GameObject* cheek = SceneParts::Centre("Cheek", root, {x * 1.6f, -18}, {26, 18});
    SceneParts::Rounded(cheek, cheeks, 9);
  }
  GameObject* smile = SceneParts::Centre("Smile", root, {0, -26}, {48, 14});
  SceneParts::Rounded(smile, kInk, 7);
  // Both characters are made at the same spot, so they start hidden; the service receives the two
  // as anim1 and anim2.
  root->SetActive(false);
  return root;
}

// The slot is the card's outer object and carries the item component. The bubble and text stretch
// with it, so the 100 by 100 size is just a starting value.
NotificationCarouselItem* CardTemplate(GameObject* parent) {
  GameObject* slot = SceneParts::Centre("NotificationCarouselItem", parent, {0, 0}, {100, 100});
  slot->SetActive(false);
  GameObject* bubble = SceneParts::Fill("Bubble", slot, 6);
  SceneWidgets::Card(bubble, Color::FromRgb(0xFFFDF9), 34, 8, 0.25f);
  GameObject* textObject = SceneParts::Fill("Text", bubble, 18);
  engine::Text* text = SceneParts::Label(textObject, "", 40, kInk, engine::TextAnchor::MiddleCenter, true);
  text->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
  text->SetSupportRichText(true);
  // The whole bubble takes the tap.
  auto* hit = SceneParts::Rounded(bubble, Color(1, 1, 1, 0.01f), 34, true);
  (void)hit;
  // The button shares the bubble with the shape above, whose alpha of 0.01 keeps it out of sight
  // while it still covers the whole card for touches.
  auto* button = bubble->AddComponent<engine::Button>();
  auto* item = slot->AddComponent<NotificationCarouselItem>();
  item->textContent = text;
  item->button = button;
  return item;
}

// The faint disc of radius 9 stays visible while the toggle shows or hides the white one of radius
// 13 over it, so a lit bullet is both bigger and brighter.
engine::Toggle* BulletTemplate(GameObject* parent) {
  GameObject* dot = SceneParts::Centre("Bullet", parent, {0, 0}, {34, 34});
  dot->SetActive(false);
  auto* back = dot->AddComponent<engine::FilledCircle>();
  back->SetColor(Color(1, 1, 1, 0.5f));
  back->SetRadius(9.0f);
  GameObject* on = SceneParts::Fill("On", dot);
  auto* mark = on->AddComponent<engine::FilledCircle>();
  mark->SetColor(Color::white);
  mark->SetRadius(13.0f);
  mark->SetRaycastTarget(false);
  auto* toggle = dot->AddComponent<engine::Toggle>();
  toggle->SetGraphic(mark);
  // Sets the off state without raising the toggle's change event.
  toggle->SetIsOnWithoutNotify(false);
  dot->AddComponent<engine::Button>();
  return toggle;
}

}  // namespace

InGameNotificationService* NotificationCarouselBuilder::Build(GameObject& frame, GameObject& services) {
  // The frame must have its size before this call, since the positions below are worked out once.
  // With a 900 by 200 frame the character spans x -450 to -280 and the view is 720 wide around x
  // 90, so -270 to 450, which leaves a gap of 10.
  const Vector2 size = frame.transform().sizeDelta();
  GameObject* root = SceneParts::Fill("NotificationCarousel", &frame);

  GameObject* character = SceneParts::Centre("Character", root, {-size.x / 2 + kCharacterWidth / 2, 10},
                                             {kCharacterWidth, kCharacterWidth});
  GameObject* anim1 = Character(character, "Anim1", Color::FromRgb(0xFFC94D), Color::FromRgb(0xFF8A7A));
  GameObject* anim2 = Character(character, "Anim2", Color::FromRgb(0x7FD1F5), Color::FromRgb(0xF59AC1));

  // The bubble's paging view right of the character.
  const float width = size.x - kCharacterWidth - 10;
  GameObject* view = SceneParts::Centre("Cards", root, {(kCharacterWidth + 10) / 2, 14}, {width, size.y - 34});
  // Draws nothing, but gives the view a surface that drags can hit between and beside the cards.
  view->AddComponent<engine::Image>()->SetColor(Color(1, 1, 1, 0));
  view->AddComponent<engine::RectMask2D>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->SetVertical(false);
  scroll->SetDecelerationRate(0.135f);
  GameObject* list = SceneParts::Fill("List", view);
  scroll->SetContent(&list->transform());
  auto* snap = view->AddComponent<HorizontalScrollSnapExt>();
  snap->pageStep = 1.0f;
  snap->transitionSpeed = 9.0f;

  GameObject* pagination = SceneParts::Centre("Pagination", root, {(kCharacterWidth + 10) / 2, -size.y / 2 + 12},
                                              {width, 30});
  SceneParts::KeepSizes(pagination->AddComponent<engine::HorizontalLayoutGroup>(), engine::TextAnchor::MiddleCenter, 8);
  snap->pagination = pagination;

  // While the daily quest is open the bubble shows its tip instead of the cards.
  GameObject* message = SceneParts::Centre("Message", root, {(kCharacterWidth + 10) / 2, 0}, {width, size.y - 20});
  SceneWidgets::Card(message, Color::FromRgb(0xFFFDF9), 34, 8, 0.25f);
  GameObject* messageText = SceneParts::Fill("Text", message, 18);
  engine::Text* tip = SceneParts::Label(messageText, "", 38, kInk, engine::TextAnchor::MiddleCenter, false);
  tip->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
  messageText->AddComponent<LocalisedText>()->textNames = TextNames::dailyquesttip;
  message->SetActive(false);

  auto* carousel = root->AddComponent<NotificationCarousel>();
  carousel->listTransform = &list->transform();
  // The templates hang from root, not from the list or the pagination row, so both of those start
  // out empty.
  carousel->cardTemplate = CardTemplate(root);
  carousel->pagination = &pagination->transform();
  carousel->paginationBullet = BulletTemplate(root);
  carousel->message = message;
  carousel->scrollSnap = snap;

  auto* service = GameObject::Create("InGameNotificationService", &services)->AddComponent<InGameNotificationService>();
  // The service's own object lies outside the frame it holds here, so switching the frame off does
  // not deactivate the service.
  service->container = &frame;
  service->anim1 = anim1;
  service->anim2 = anim2;
  service->notifications = carousel;
  return service;
}
