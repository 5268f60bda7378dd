/*
 * Builds two popups under the popup layer, both inactive at first, and returns their view
 * components with the references filled in. Build makes a backdrop and a vertical list below the
 * header, and a country card template that itself holds a location thumbnail template.
 * BuildLocationPopup makes a full-screen wrapper with a picture template, a flash text template,
 * two position markers and a close area over everything. The templates stay inactive and hang from
 * their popup or card, outside the containers handed over for the list and the row.
 */
#include "game/scene/ui/ProgressPopupBuilder.h"

#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/scene/SceneParts.h"
#include "game/scene/SceneWidgets.h"
#include "game/ui/CountryView.h"
#include "game/ui/FlashText.h"
#include "game/ui/LocationPopupView.h"
#include "game/ui/LocationThumb.h"
#include "game/ui/ProgressPopupView.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr float kHeaderHeight = 210;  // the menu chrome's header along the top edge
// The height has to hold the parts stacked in CardTemplate: 12 + 150 for the band, 18 of gap and
// 356 of thumbnail make 536, which leaves 24 below.
constexpr Vector2 kCardSize{980, 560};
constexpr Vector2 kThumbSize{200, 356};
constexpr float kBandHeight = 150;
const Color kInk = Color::FromRgb(0x3D3A5C);

// A padlock: a ring for the shackle and a rounded body over its lower half.
GameObject* Padlock(GameObject* parent, const std::string& name, Vector2 position, float size, Color color,
                    Color hole) {
  // Every part scales with size. At 100 the ring spans y -13 to 49 and the body -46 to 10, so the
  // body, made later, covers the ring's lower 23.
  GameObject* lock = SceneParts::Centre(name, parent, position, {size, size});
  GameObject* shackle = SceneParts::Centre("Shackle", lock, {0, size * 0.18f}, {size * 0.62f, size * 0.62f});
  auto* ring = SceneParts::Rounded(shackle, color, 0);
  ring->SetKind(engine::Shape::Kind::Circle);
  // The holes are painted, not cut out, so the hole colour should match whatever the padlock lies
  // on.
  GameObject* inner = SceneParts::Centre("Hole", shackle, {0, 0}, {size * 0.38f, size * 0.38f});
  SceneParts::Rounded(inner, hole, 0)->SetKind(engine::Shape::Kind::Circle);
  GameObject* body = SceneParts::Centre("Body", lock, {0, -size * 0.18f}, {size * 0.8f, size * 0.56f});
  SceneParts::Rounded(body, color, size * 0.1f);
  GameObject* keyhole = SceneParts::Centre("Keyhole", body, {0, 0}, {size * 0.12f, size * 0.24f});
  SceneParts::Rounded(keyhole, hole, size * 0.06f);
  return lock;
}

engine::Text* Line(GameObject* parent, const std::string& name, float top, float height, float size, Color color,
                   bool bold) {
  // Shifted 80 left and 720 wide, a line runs from x -440 to 280 on a card that spans -490 to 490.
  // That gives a left margin of 50 and stops 60 short of the collected mark, which begins at 340.
  GameObject* object = SceneParts::Top(name, parent, top, {kCardSize.x - 260, height}, -80);
  engine::Text* text = SceneParts::Label(object, "", size, color, engine::TextAnchor::MiddleLeft, bold);
  return text;
}

LocationThumb* ThumbTemplate(GameObject* parent) {
  GameObject* root = SceneParts::Centre("LocationThumb", parent, {0, 0}, kThumbSize);
  root->SetActive(false);
  SceneWidgets::Card(root, Color::FromRgb(0xD9D4E8), 22, 6, 0.25f);
  GameObject* pictureObject = SceneParts::Fill("Image", root, 8);
  auto* picture = pictureObject->AddComponent<engine::RawImage>();
  picture->SetColor(Color::FromRgb(0xB8B2CC));
  auto* button = pictureObject->AddComponent<engine::Button>();
  // The lock plate is made after the picture and has the same inset, so it covers it fully. It is
  // left active, so a copy looks locked until the plate is switched off.
  GameObject* lock = SceneParts::Fill("Lock", root, 8);
  SceneParts::Rounded(lock, Color::FromRgb(0x6E6890).WithAlpha(0.92f), 16);
  Padlock(lock, "Padlock", {0, 10}, 96, Color::FromRgb(0xF4F1FA), Color::FromRgb(0x6E6890));
  auto* thumb = root->AddComponent<LocationThumb>();
  thumb->image = picture;
  thumb->button = button;
  thumb->lockImage = lock;
  return thumb;
}

CountryView* CardTemplate(GameObject* parent) {
  GameObject* root = SceneParts::Centre("CountryView", parent, {0, 0}, kCardSize);
  root->SetActive(false);
  SceneWidgets::Card(root, Color::FromRgb(0xFFFDF9), 40, 12, 0.3f);
  // The band is narrower than the card by 24 and starts 12 down, which leaves an even edge of 12
  // at the top and sides.
  GameObject* band = SceneParts::Top("Gradient", root, 12, {kCardSize.x - 24, kBandHeight});
  auto* gradient = band->AddComponent<engine::RawImage>();
  gradient->SetRaycastTarget(false);
  // The gradient's dark end under the names keeps them readable on every country's colours.
  GameObject* veil = SceneParts::Fill("Veil", band);
  SceneParts::Rounded(veil, Color(0, 0, 0, 0.18f), 0);

  auto* view = root->AddComponent<CountryView>();
  view->image = gradient;
  // The names belong to the card, not the band, but still fall inside it: the band covers 12 to
  // 162 from the top, the name 26 to 98 and the levels 96 to 148. Being made after the band, they
  // are drawn over its veil.
  view->countryName = Line(root, "CountryName", 26, 72, 58, Color::white, true);
  view->levelsEx = Line(root, "Levels", 96, 52, 38, Color(1, 1, 1, 0.92f), false);

  GameObject* collected = SceneParts::Centre("Collected", band, {kCardSize.x / 2 - 100, 0}, {100, 100});
  auto* mark = SceneParts::Rounded(collected, Color::FromRgb(0x27AE60), 0);
  mark->SetKind(engine::Shape::Kind::Circle);
  SceneParts::Label(SceneParts::Fill("Tick", collected), "\u2714", 60, Color::white, engine::TextAnchor::MiddleCenter,
                    true);
  collected->SetActive(false);
  view->collectedIcon = collected;

  // The row is 920 wide. Four thumbnails take 4 * 200 + 3 * 20 = 860 and fit; a fifth would need
  // 1080.
  GameObject* row = SceneParts::Top("Locations", root, 12 + kBandHeight + 18, {kCardSize.x - 60, kThumbSize.y});
  SceneParts::KeepSizes(row->AddComponent<engine::HorizontalLayoutGroup>(), engine::TextAnchor::MiddleCenter, 20);
  view->cardsTransform = &row->transform();
  // The template is a child of the card and not of the row, so the row's layout has nothing to
  // place until thumbnails are added.
  view->locationThumbTemplate = ThumbTemplate(root);

  // The master country's card shows no thumbnails: a lock until the tour is finished.
  GameObject* lock = SceneParts::Top("Lock", root, 12 + kBandHeight + 18, {kCardSize.x - 60, kThumbSize.y});
  SceneParts::Rounded(lock, Color::FromRgb(0x6E6890).WithAlpha(0.9f), 24);
  Padlock(lock, "Padlock", {0, 0}, 150, Color::FromRgb(0xF4F1FA), Color::FromRgb(0x6E6890));
  // The lock has the same rectangle as the thumbnail row and lies over it, so it stays off unless
  // the card is to be shown locked.
  lock->SetActive(false);
  view->lockObj = lock;
  return view;
}

}  // namespace

ProgressPopupView* ProgressPopupBuilder::Build(GameObject& popupLayer) {
  GameObject* root = SceneParts::Fill("ProgressPopupView", &popupLayer);
  root->SetActive(false);
  // The backdrop leaves the chrome's header free: its back button and small logo stay in sight.
  GameObject* backgroundObject = SceneParts::Fill("Background", root);
  // A stretched rectangle shrinks by the negative size and then moves down by half of it, so the
  // gap opens at the top alone. On a layer 1920 high the backdrop is 1710 high and spans -960 to
  // 750, which leaves 210 free.
  backgroundObject->transform().SetSizeDelta(Vector2{0, -kHeaderHeight});
  backgroundObject->transform().SetAnchoredPosition(Vector2{0, -kHeaderHeight / 2});
  auto* background = backgroundObject->AddComponent<engine::Image>();
  background->SetColor(Color::FromRgb(0x1E3F66));  // takes the touches under the list

  GameObject* scrollObject = GameObject::Create("ScrollView", root);
  auto& srt = scrollObject->transform();
  // Must give the same rectangle as the backdrop, or cards would scroll over the header; a plain
  // object has to have its anchors and pivot set by hand.
  srt.SetAnchors(Vector2{0, 0}, Vector2{1, 1});
  srt.SetPivot(Vector2{0.5f, 0.5f});
  srt.SetSizeDelta(Vector2{0, -kHeaderHeight});
  srt.SetAnchoredPosition(Vector2{0, -kHeaderHeight / 2});
  const SceneParts::VerticalScroll list = SceneParts::MakeVerticalScroll(scrollObject, "Content");
  auto* layout = SceneParts::KeepSizes(list.content->AddComponent<engine::VerticalLayoutGroup>(),
                                       engine::TextAnchor::UpperCenter, 36);
  // Leaves 30 above the first card and 60 under the last. Two cards need 30 + 560 + 36 + 560 + 60
  // = 1246 of height.
  layout->SetPadding(engine::RectOffset{0, 0, 30, 60});

  auto* popup = root->AddComponent<ProgressPopupView>();
  popup->background = background;
  popup->countryTemplate = CardTemplate(root);
  popup->contentTransform = &list.content->transform();
  return popup;
}

LocationPopupView* ProgressPopupBuilder::BuildLocationPopup(GameObject& popupLayer) {
  GameObject* root = SceneParts::Fill("LocationPopupView", &popupLayer);
  root->SetActive(false);
  auto* group = root->AddComponent<engine::CanvasGroup>();
  // Zero alpha comes on top of the inactive root, so activating the popup shows nothing until the
  // alpha is raised.
  group->SetAlpha(0.f);
  GameObject* wrapper = SceneParts::Fill("Wrapper", root);
  SceneParts::Rounded(wrapper, Color::FromRgb(0x0B1E33), 0);

  GameObject* pictureObject = SceneParts::Fill("Picture", wrapper);
  auto* picture = pictureObject->AddComponent<engine::RawImage>();
  picture->SetRaycastTarget(false);
  pictureObject->SetActive(false);

  // The names lie on a soft shade along the top, like the new-location sequence's.
  // They sit below the brilliance sun, which stays over the popups.
  GameObject* shade = SceneParts::Top("Shade", wrapper, 0, {1080, 900});
  // Both ends use the wrapper's own colour and differ just in alpha, 0 and 0.75, so the shade
  // darkens the picture without a visible edge at its clear end.
  SceneParts::Rounded(shade, Color::white, 0)->SetGradient(Color::FromRgb(0x0B1E33).WithAlpha(0.f),
                                                          Color::FromRgb(0x0B1E33).WithAlpha(0.75f), 90.f);
  // The two positions are empty rectangles that mark where texts go. They cover 330 to 460 and 480
  // to 680 from the top, so both lie within the shade's 900.
  GameObject* title = SceneParts::Top("TitlePosition", wrapper, 330, {980, 130});
  GameObject* text = SceneParts::Top("TextPosition", wrapper, 480, {980, 200});

  GameObject* flashObject = SceneParts::Centre("FlashText", wrapper, {0, 0}, {980, 200});
  flashObject->SetActive(false);
  engine::Text* flashLabel = SceneParts::Label(flashObject, "", 66, Color::white, engine::TextAnchor::MiddleCenter, true);
  flashLabel->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
  // Replaces the white given above with the same colour at zero alpha, so the text has to be faded
  // in.
  flashLabel->SetColor(Color(1, 1, 1, 0));
  auto* flash = flashObject->AddComponent<FlashText>();
  flash->text = flashLabel;

  // The whole screen closes the popup.
  GameObject* closeArea = SceneParts::Fill("CloseArea", root);
  SceneParts::Rounded(closeArea, Color(1, 1, 1, 0.01f), 0, true);
  auto* button = closeArea->AddComponent<engine::Button>();

  auto* popup = root->AddComponent<LocationPopupView>();
  popup->pictureTemplate = picture;
  popup->wrapper = wrapper;
  popup->flashTextTemplate = flash;
  popup->titlePosition = &title->transform();
  popup->textPosition = &text->transform();
  popup->button = button;
  popup->canvasGroup = group;
  return popup;
}
