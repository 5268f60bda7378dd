/*
 * Builds the level-start tutorials as switched-off objects under the popup layer and hands their
 * parts to the view components that play them. The shuffle, hint and incense tutorials share one
 * form: a shade that closes on a tap, with a card and an OK button over it. The first-word
 * tutorials have a text box, two guide lines and a hand instead, and a shade that lets touches
 * through. Texts either come from a LocalisedText id or start empty for the view to fill. Build
 * reads the shuffle and hint buttons from the gameplay view, so the action row must be wired
 * before it runs.
 */
#include "game/scene/gameplay/TutorialsBuilder.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FilledCircle.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GameplayViewsManager.h"
#include "game/gameplay/tutorials/GameplayTutorialView.h"
#include "game/gameplay/tutorials/HintTutorialView.h"
#include "game/gameplay/tutorials/IncenseTutorialView.h"
#include "game/gameplay/tutorials/ShuffleTutorialView.h"
#include "game/localisation/LocalisedText.h"
#include "game/scene/GameplayViewBuilder.h"
#include "game/scene/SceneShapes.h"
#include "game/scene/SceneWidgets.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using SceneShapes::Box;

namespace {

// Points of the parent, as fractions of its size, from which Box measures its offset.
const Vector2 kBottom{0.5f, 0.f};
const Vector2 kCentre{0.5f, 0.5f};
const Color kShade = Color::FromRgb(0x0B1E33);
const Color kCard = Color::FromRgb(0xFFFDF9);
const Color kInk = Color::FromRgb(0x3D3A5C);
const Color kAccent = Color::FromRgb(0x2D7FF9);
// The box tutorials' cards stand in the screen's middle, over the board and clear of the buttons.
const float kCardY = 1060.f;

// The label starts empty and gets its words from the id on LocalisedText. The callers have
// switched the tutorial's root off by then, so the id is written while the object is still
// inactive in the scene.
engine::Text* Localised(GameObject* parent, const char* name, TextNames id, float size, Color color, bool bold) {
  engine::Text* label = SceneShapes::Label(name, parent, "", size, color, bold);
  label->gameObject().AddComponent<LocalisedText>()->textNames = id;
  return label;
}

// A full-screen shade, transparent until the tutorial fades it in; `button` makes it a backdrop
// that closes the tutorial when tapped.
engine::Shape* Shade(GameObject* root, engine::Button** button) {
  GameObject* object = SceneShapes::Stretched("Shade", root);
  auto* shade = object->AddComponent<engine::Shape>();
  shade->SetColor(kShade.WithAlpha(0.f));
  // Without a button the shade must not catch touches, or it would block what lies below it for
  // nothing.
  shade->SetRaycastTarget(button != nullptr);
  if (button) {
    *button = object->AddComponent<engine::Button>();
    (*button)->SetTargetGraphic(shade);
  }
  return shade;
}

// The two parts of a finished card that a tutorial view has to know. They are plain pointers into
// the scene and own nothing.
struct Card {
  GameObject* box = nullptr;
  engine::Button* gotIt = nullptr;
};

// The white card with its title, its text, room for `extraHeight` of content between them and the
// OK button at its foot.
Card TutorialCard(GameObject* root, std::optional<TextNames> title, TextNames body, float extraHeight, const char* icon) {
  // A card without extra content is 560 high; the second versions ask for 130 more and get 690.
  // The OK button's offset follows the height, 450 or 580, so it keeps its distance from the foot
  // of the card.
  const float height = 560.f + extraHeight;
  Card card;
  card.box = Box("Box", root, kBottom, Vector2{0, kCardY}, Vector2{860, height});
  SceneWidgets::Card(card.box, kCard, 56, 12, 0.3f);
  // A null icon leaves the badge out, as the first versions do. Otherwise the badge has zero
  // offset from the top centre and so sits on the card's upper edge.
  if (icon) {
    GameObject* badge = Box("Icon", card.box, Vector2{0.5f, 1.f}, Vector2{0, 0}, Vector2{150, 150});
    auto* disc = badge->AddComponent<engine::Shape>();
    disc->SetKind(engine::Shape::Kind::Circle);
    disc->SetColor(kAccent);
    disc->SetRaycastTarget(false);
    GameObject* glyph = Box("Glyph", badge, kCentre, Vector2{}, Vector2{96, 96});
    SceneShapes::Picture(glyph, icon, Color::white, true)->SetRaycastTarget(false);
  }
  if (title) {
    GameObject* titleObject = Box("Title", card.box, Vector2{0.5f, 1.f}, Vector2{0, -130}, Vector2{760, 80});
    Localised(titleObject, "Label", *title, 60, kInk, true);
  }
  // With no title above it the text moves up by 50, from -250 to -200, to take up part of the room
  // left free.
  GameObject* bodyObject = Box("Text", card.box, Vector2{0.5f, 1.f}, Vector2{0, title ? -250.f : -200.f}, Vector2{740, 150});
  Localised(bodyObject, "Label", body, 44, kInk.WithAlpha(0.85f), false);
  card.gotIt = SceneWidgets::PillButton("GotItButton", card.box, height - 110.f, "", Color::FromRgb(0x23A25B),
                                        Color::FromRgb(0x5FD98A), Vector2{420, 130});
  // The pill is made with an empty caption, and its label is reached by its path inside the
  // button. If the pill's children were renamed, the lookup would find nothing and the button
  // would stay blank without an error.
  if (GameObject* label = card.gotIt->gameObject().Find("Face/Label")) label->AddComponent<LocalisedText>()->textNames = TextNames::OKText;
  return card;
}

// A round tile showing one wheel letter.
engine::Text* LetterTile(GameObject* parent, const std::string& name, Vector2 at, float size) {
  GameObject* tile = Box(name, parent, Vector2{0.5f, 1.f}, at, Vector2{size, size});
  auto* disc = tile->AddComponent<engine::Shape>();
  disc->SetKind(engine::Shape::Kind::Circle);
  disc->SetColor(kAccent);
  disc->SetRaycastTarget(false);
  // The letter is returned empty for the view to set. Its size follows the tile: 55.2 on a tile of
  // 92, 72 on one of 120.
  return SceneShapes::Label("Letter", tile, "", size * 0.6f, Color::white, true);
}

// View has to offer a static ViewName, which becomes the root's name, and the four fields set
// below. The shade is made before the card, so the card is drawn over it and its OK button gets
// the tap before the backdrop does.
template <class View>
View* BoxTutorial(GameObject* popupLayer, TextNames title, TextNames body, const char* icon, float extraHeight) {
  GameObject* root = SceneShapes::Stretched(std::string(View::ViewName), popupLayer);
  // Switched off before anything is added, so the tutorial is not seen or run while it is half
  // wired.
  root->SetActive(false);
  engine::Button* backdrop = nullptr;
  engine::Shape* shade = Shade(root, &backdrop);
  const Card card = TutorialCard(root, title, body, extraHeight, icon);
  auto* view = root->AddComponent<View>();
  view->bgButton = backdrop;
  view->gotItButton = card.gotIt;
  view->boxTransform = &card.box->transform();
  view->shade = shade;
  return view;
}

// The first versions point at the real button, whose copy the tutorial lifts above the shade.
template <class View>
void FirstVersion(GameObject* popupLayer, TextNames title, TextNames body, const char* icon, GameObject* real) {
  // The card needs no extra room here, since the lifted copy of the button is shown outside it.
  // The source is null when the screen has no such button.
  View* view = BoxTutorial<View>(popupLayer, title, body, icon, 0.f);
  view->sourceButton = real;
}

// Adds a row of seven empty letter tiles to the card, in the 130 of extra height between text and
// button. The view receives them from left to right, so an index in letterFields is also a place
// in the row.
void ShuffleSecondVersion(GameObject* popupLayer) {
  auto* view = BoxTutorial<ShuffleTutorialView2>(popupLayer, TextNames::shuffleTitle, TextNames::charnotif10,
                                                  "UI/Icons/Shuffle", 130.f);
  GameObject* box = &view->boxTransform->gameObject();
  constexpr int kFields = 7;
  for (int i = 0; i < kFields; ++i) {
    // Centres the row on the card: tiles 0, 3 and 6 land at -312, 0 and 312. A step of 104 leaves
    // 12 between tiles of 92, and the whole row is 716 wide on a card of 860.
    const float x = (static_cast<float>(i) - (kFields - 1) / 2.f) * 104.f;
    view->letterFields.emplace_back(LetterTile(box, "Letter" + std::to_string(i + 1), Vector2{x, -400}, 92));
  }
}

// Same card as the second shuffle tutorial, but with a single larger tile in the extra room, whose
// letter the view sets through its text field.
void HintSecondVersion(GameObject* popupLayer) {
  auto* view = BoxTutorial<HintTutorialView2>(popupLayer, TextNames::hintTitle, TextNames::Intro3Text, "UI/Icons/Hint",
                                               130.f);
  view->text = LetterTile(&view->boxTransform->gameObject(), "FirstLetter", Vector2{0, -400}, 120);
}

// A guide line starts switched off and without points; its DashedLineManager holds the polyline to
// draw with. The anchor is the root's lower left corner, unlike the centred parts, so the origin
// the points are measured from differs too.
DashedLineManager* GuideLine(GameObject* root, const char* name, engine::Canvas* canvas) {
  GameObject* object = Box(name, root, Vector2{0, 0}, Vector2{}, Vector2{10, 10});
  object->SetActive(false);
  auto* line = object->AddComponent<engine::Polyline>();
  line->SetLineWidth(18);
  line->SetColor(Color::white.WithAlpha(0.7f));
  line->SetRaycastTarget(false);
  auto* manager = object->AddComponent<DashedLineManager>();
  manager->lineRenderer = line;
  // The popup layer may have no canvas above it. The transform is then left unset, and the manager
  // must cope with a null canvas.
  if (canvas) manager->canvasTransform = &canvas->transform();
  manager->canvas = canvas;
  return manager;
}

// Used for both first-word views, which therefore need the same field names and get identical
// parts. They differ just in their ViewName and in what their own code does with the parts.
template <class View>
void FirstWordTutorial(GameObject* popupLayer) {
  engine::Canvas* canvas = engine::Canvas::Of(*popupLayer);
  GameObject* root = SceneShapes::Stretched(std::string(View::ViewName), popupLayer);
  root->SetActive(false);
  // A soft shade under the text and the hand; the wheel below stays free for the player's drag.
  GameObject* shadeObject = SceneShapes::Stretched("Shade", root);
  auto* shade = shadeObject->AddComponent<engine::Shape>();
  shade->SetGradient(kShade.WithAlpha(0.f), kShade.WithAlpha(0.35f), 90.f);
  // The shade covers the wheel as well, so it has to let touches through for the drag to reach the
  // letters.
  shade->SetRaycastTarget(false);

  GameObject* box = Box("Box", root, kBottom, Vector2{0, 1010}, Vector2{900, 190});
  SceneWidgets::Card(box, kCard, 48, 10, 0.3f);
  engine::Text* text = SceneShapes::Label("Text", box, "", 46, kInk, true);

  auto* view = root->AddComponent<View>();
  view->shade = shadeObject;
  view->boxTransform = &box->transform();
  view->text = text;
  view->dashedLines1 = GuideLine(root, "DashedLines1", canvas);
  view->dashedLines2 = GuideLine(root, "DashedLines2", canvas);

  // The hand: a fingertip with a soft ring, above the lines.
  GameObject* hand = Box("Hand", root, Vector2{0, 0}, Vector2{}, Vector2{120, 120});
  auto* tip = hand->AddComponent<engine::Shape>();
  tip->SetKind(engine::Shape::Kind::Circle);
  tip->SetColor(Color::white.WithAlpha(0.f));
  tip->SetRaycastTarget(false);
  GameObject* ring = Box("Ring", hand, kCentre, Vector2{}, Vector2{170, 170});
  auto* ringShape = ring->AddComponent<engine::Shape>();
  ringShape->SetKind(engine::Shape::Kind::Circle);
  // The ring is already faintly visible while the tip starts at alpha 0. Hiding the hand therefore
  // depends on switching the whole object off, not on the tip's colour.
  ringShape->SetColor(Color::white.WithAlpha(0.25f));
  ringShape->SetRaycastTarget(false);
  ring->SetSiblingIndex(0);
  hand->SetActive(false);
  view->handTransform = &hand->transform();
}

// BoxTutorial requires a title, so this one wires the same four fields itself and passes no title.
// A field added to the box tutorials has to be set here too.
void IncenseTutorial(GameObject* popupLayer) {
  GameObject* root = SceneShapes::Stretched(std::string(IncenseTutorialView::ViewName), popupLayer);
  root->SetActive(false);
  engine::Button* backdrop = nullptr;
  engine::Shape* shade = Shade(root, &backdrop);
  // The incense has no title of its own: the card shows its picture and its text.
  const Card card = TutorialCard(root, std::nullopt, TextNames::ingame541, 0.f, "UI/Icons/Incense");
  auto* view = root->AddComponent<IncenseTutorialView>();
  view->bgButton = backdrop;
  view->gotItButton = card.gotIt;
  view->boxTransform = &card.box->transform();
  view->shade = shade;
}

}  // namespace

void TutorialsBuilder::Build(GameObject& services, GameObject& popupLayer, GameplayView& gameplay) {
  GameObject::Create("GameplayViewsManager", &services)->AddComponent<GameplayViewsManager>();
  FirstWordTutorial<GameplayTutorialView>(&popupLayer);
  FirstWordTutorial<GameplayTutorialView2>(&popupLayer);
  GameplayActionsManager* actions = gameplay.gameplayActionsManager.Get();
  // Either the manager or its button may be absent. The tutorial is still built then, with a null
  // source.
  GameObject* shuffle = actions && actions->shuffle ? &actions->shuffle->gameObject() : nullptr;
  GameObject* hint = actions && actions->hint ? &actions->hint->gameObject() : nullptr;
  // Both versions of a tutorial use the same title and text; the first goes without a badge, the
  // second adds the icon and letter tiles.
  FirstVersion<ShuffleTutorialView>(&popupLayer, TextNames::shuffleTitle, TextNames::charnotif10, nullptr, shuffle);
  ShuffleSecondVersion(&popupLayer);
  FirstVersion<HintTutorialView>(&popupLayer, TextNames::hintTitle, TextNames::Intro3Text, nullptr, hint);
  HintSecondVersion(&popupLayer);
  IncenseTutorial(&popupLayer);
}
