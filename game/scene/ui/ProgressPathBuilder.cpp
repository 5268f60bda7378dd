/*
 * Builds the level path as scene objects and returns the service that holds it. Build makes the
 * masked strip, the road and the container, one tooltip banner, and a prefab whose function,
 * BuildNode, assembles a node on demand. A node carries a full set of looks stacked at its centre,
 * all hidden at first, plus a gift, and its ProgressItem keeps a reference to each look so that
 * one can be shown for the node's type and state. The nodes share the single banner, which the
 * prefab's function captures.
 */
#include "game/scene/ui/ProgressPathBuilder.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Shape.h"
#include "game/core/ToastMessageGlobal2.h"
#include "game/scene/PillSprite.h"
#include "game/scene/SceneShapes.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// A node's kind picks its colour, and kPassed replaces it in the passed and completed looks.
// kCountry and kCurrent also paint the gift's box, ribbon and wand, so a change to either shows
// there too.
const Color kNormal = Color::FromRgb(0xFFFFFF);
const Color kInk = Color::FromRgb(0x1D3F6E);
const Color kCurrent = Color::FromRgb(0xFFC83D);
const Color kPassed = Color::FromRgb(0x4CC38A);
const Color kMiniGame = Color::FromRgb(0x9B6BFF);
const Color kGrammar = Color::FromRgb(0x2FB8C6);
const Color kLocation = Color::FromRgb(0xFF8A4C);
const Color kCountry = Color::FromRgb(0xE8505B);

// Despite its name it also makes rounded squares: with circle false the corner radius is 22% of
// the size, so 104 gives about 22.9. Touches are switched off so that they reach the node's own
// hit shape.
engine::Shape* Disc(GameObject* parent, const std::string& name, float size, Color color, bool circle = true) {
  GameObject* object = SceneShapes::Box(name, parent, {0.5f, 0.5f}, {0, 0}, {size, size});
  auto* shape = object->AddComponent<engine::Shape>();
  shape->SetColor(color);
  if (circle) shape->SetKind(engine::Shape::Kind::Circle);
  else shape->SetCornerRadius(size * 0.22f);
  shape->SetRaycastTarget(false);
  return shape;
}

// One look of a node: a group shown alone, hidden until the node draws it.
engine::CanvasGroup* Look(GameObject* node, const std::string& name) {
  GameObject* object = SceneShapes::Stretched(name, node);
  auto* group = object->AddComponent<engine::CanvasGroup>();
  // A look is hidden twice, by zero alpha and by being inactive, so showing it takes both
  // switching the object on and raising the alpha.
  group->SetAlpha(0.f);
  group->SetBlocksRaycasts(false);
  object->SetActive(false);
  return group;
}

// A round look with a ring when it is the current one and a glyph or the level number inside.
engine::CanvasGroup* RoundLook(GameObject* node, const std::string& name, float size, Color color, bool current,
                               const std::string& glyph, ProgressItem* item) {
  engine::CanvasGroup* look = Look(node, name);
  GameObject* object = &look->gameObject();
  // The ring is made before the face and so lies behind it. The extra 26 shows as a band of 13 all
  // round: a face of 84 gets a ring of 110.
  if (current) Disc(object, "Ring", size + 26.f, Color::white.WithAlpha(0.85f));
  Disc(object, "Face", size, color);
  // Disc returns the shape and not its object, so the face is found again by name; the two strings
  // must stay equal.
  engine::GameObject* face = object->Find("Face");
  // An empty glyph means a level number. The label is left blank and added to levelTexts, which
  // ends up with one entry for the normal look and one for the normal active look, and both need
  // the same number.
  if (glyph.empty()) {
    item->levelTexts.emplace_back(SceneShapes::Label("Level", face, "", size * 0.42f, kInk, true));
  } else {
    SceneShapes::Label("Glyph", face, glyph, size * 0.46f, Color::white, true);
  }
  return look;
}

// A look with a picture (a location's thumbnail or a country's flag) in a coloured frame.
engine::CanvasGroup* PictureLook(GameObject* node, const std::string& name, float size, Color frame, bool current,
                                 engine::Ref<engine::RawImage>& picture) {
  engine::CanvasGroup* look = Look(node, name);
  GameObject* object = &look->gameObject();
  if (current) Disc(object, "Ring", size + 26.f, Color::white.WithAlpha(0.85f), false);
  Disc(object, "Frame", size, frame, false);
  // The glyph shows while the picture is not there.
  SceneShapes::Label("Glyph", object, "\u2708", size * 0.5f, Color::white, true);
  // The picture is 18 smaller than the frame, which leaves a border of 9 on each side: 86 inside
  // 104.
  GameObject* inner = SceneShapes::Box("Picture", object, {0.5f, 0.5f}, {0, 0}, {size - 18.f, size - 18.f});
  auto* image = inner->AddComponent<engine::RawImage>();
  image->SetRaycastTarget(false);
  // A clear colour keeps the empty image from covering the glyph made before it. Setting a texture
  // is not enough to show a picture; the colour has to be made opaque as well.
  image->SetColor(Color::clear);
  // Hands the image back through the caller's reference, which BuildNode binds to a different
  // ProgressItem field for each picture look.
  picture = image;
  return look;
}

// The box is 1.2 times the font size, so a glyph of 30 gets 36 by 36 and is not cramped by its own
// rectangle.
engine::Text* Glyph(GameObject* parent, const std::string& name, Vector2 at, const std::string& glyph, float size,
                    Color color) {
  GameObject* object = SceneShapes::Box(name, parent, {0.5f, 0.5f}, at, {size * 1.2f, size * 1.2f});
  return SceneShapes::Label("Glyph", object, glyph, size, color, true);
}

// The gift over a country node: a box with a ribbon, and the rewards it may hold around it.
void Gift(GameObject* node, ProgressItem* item) {
  GameObject* gift = SceneShapes::Box("Gift", node, {0.5f, 0.5f}, {0, 118}, {90, 90});
  // BuildNode adds a gift to every node whatever its type, and the gift object is left active
  // here.
  item->giftObject = gift;
  GameObject* real = SceneShapes::Box("Box", gift, {0.5f, 0.5f}, {0, 0}, {64, 56});
  auto* box = real->AddComponent<engine::Shape>();
  box->SetColor(kCountry);
  box->SetCornerRadius(10.f);
  box->SetRaycastTarget(false);
  auto* ribbon = SceneShapes::Box("Ribbon", real, {0.5f, 0.5f}, {0, 0}, {14, 56})->AddComponent<engine::Shape>();
  ribbon->SetColor(kCurrent);
  ribbon->SetRaycastTarget(false);
  // Anchored to the top edge of the box and 74 wide against its 64, so the lid overhangs by 5 on
  // each side.
  auto* lid = SceneShapes::Box("Lid", real, {0.5f, 1.f}, {0, 0}, {74, 16})->AddComponent<engine::Shape>();
  lid->SetColor(Color::FromRgb(0xC23A45));
  lid->SetCornerRadius(6.f);
  lid->SetRaycastTarget(false);
  item->realObject = real;
  GameObject* spark = SceneShapes::Box("Spark", gift, {0.5f, 0.5f}, {0, 0}, {160, 160});
  auto* glow = spark->AddComponent<engine::Shape>();
  glow->SetKind(engine::Shape::Kind::Circle);
  glow->SetColor(Color::FromRgb(0xFFF1A8).WithAlpha(0.45f));
  glow->SetRaycastTarget(false);
  // The glow is made after the box, so it is moved to the first place among the gift's children to
  // be drawn behind it.
  spark->SetSiblingIndex(0);
  spark->SetActive(false);
  item->spark = spark;
  // The gem is a cut stone: a rounded square on its corner.
  GameObject* gem = SceneShapes::Box("Gem", gift, {0.5f, 0.5f}, {-44, 18}, {30, 30});
  gem->transform().SetLocalRotation(45.f);
  auto* stone = gem->AddComponent<engine::Shape>();
  stone->SetColor(Color::FromRgb(0x49D6FF));
  stone->SetCornerRadius(6.f);
  stone->SetRaycastTarget(false);
  item->gem = stone;
  item->wand = Glyph(gift, "Wand", {44, 18}, "\u2726", 30, kCurrent);
  item->hint = Glyph(gift, "Hint", {0, 52}, "?", 28, Color::white);
  item->targetedHint = Glyph(gift, "TargetedHint", {0, 52}, "\u25CE", 28, Color::white);
  // The two hints occupy the same spot, so this one starts switched off. It keeps its full alpha,
  // unlike the plain hint, which the loop below makes transparent.
  item->targetedHint->gameObject().SetActive(false);
  // Gem, wand and hint stay active but start at zero alpha. Their red, green and blue are kept, so
  // a fade needs to change nothing but the alpha.
  for (engine::Graphic* graphic : {static_cast<engine::Graphic*>(stone), static_cast<engine::Graphic*>(item->wand.Get()),
                                   static_cast<engine::Graphic*>(item->hint.Get())}) {
    engine::Color c = graphic->color();
    c.a = 0.f;
    graphic->SetColor(c);
  }
}

GameObject* BuildNode(GameObject& parent, engine::Ref<ToastMessageGlobal2> toast) {
  GameObject* node = SceneShapes::Box("ProgressItem", &parent, {0.f, 0.5f}, {0, 0}, {ProgressItem::kBigWidth, 150});
  auto* hit = node->AddComponent<engine::Shape>();
  // Invisible, yet it is what takes the tap: the looks do not block touches, so the whole node
  // area answers whichever look is shown.
  hit->SetColor(Color::clear);
  auto* item = node->AddComponent<ProgressItem>();
  item->rectT = &node->transform();
  auto* button = node->AddComponent<engine::Button>();
  button->SetTargetGraphic(hit);
  item->button = button;
  // Every node gets the same banner, so a new message replaces the one another node put there.
  item->toast = toast;

  // The active looks are larger than the idle ones of their kind, 84 against 70 for a plain level,
  // and have a ring as well.
  item->normalItem = RoundLook(node, "NormalItem", 70, kNormal, false, "", item);
  item->normalActiveItem = RoundLook(node, "NormalActiveItem", 84, kCurrent, true, "", item);
  item->passedItem = RoundLook(node, "PassedItem", 62, kPassed, false, "\u2713", item);
  item->passedItemBig = RoundLook(node, "PassedItemBig", 112, kPassed, false, "\u2713", item);
  item->miniGameItem = RoundLook(node, "MiniGameItem", 104, kMiniGame, false, "\u26A1", item);
  item->miniGameActiveItem = RoundLook(node, "MiniGameActiveItem", 112, kMiniGame, true, "\u26A1", item);
  item->miniGameCompleteItem = RoundLook(node, "MiniGameCompleteItem", 104, kPassed, false, "\u2713", item);
  item->grammarItem = RoundLook(node, "GrammarItem", 104, kGrammar, false, "Aa", item);
  item->grammarActiveItem = RoundLook(node, "GrammarActiveItem", 112, kGrammar, true, "Aa", item);
  item->countryChangeItem = PictureLook(node, "CountryChangeItem", 104, kCountry, false, item->countryImage);
  item->countryChangeActiveItem =
      PictureLook(node, "CountryChangeActiveItem", 116, kCountry, true, item->countryActiveImage);
  item->countryChangePassedItem =
      PictureLook(node, "CountryChangePassedItem", 104, kPassed, false, item->countryPassedImage);
  item->locationChangeItem = PictureLook(node, "LocationChangeItem", 104, kLocation, false, item->locationImage);
  item->locationChangeActiveItem =
      PictureLook(node, "LocationChangeActiveItem", 116, kLocation, true, item->locationActiveImage);
  item->locationChangePassedItem =
      PictureLook(node, "LocationChangePassedItem", 104, kPassed, false, item->locationPassedImage);
  Gift(node, item);

  // Two empty markers, mirrored 260 to either side and 170 above the node's centre; nothing is
  // drawn at them.
  item->toastPos1 = &SceneShapes::Box("ToastPos1", node, {0.5f, 0.5f}, {260, 170}, {10, 10})->transform();
  item->toastPos2 = &SceneShapes::Box("ToastPos2", node, {0.5f, 0.5f}, {-260, 170}, {10, 10})->transform();
  return node;
}

ToastMessageGlobal2* Tooltip(GameObject& frame) {
  // The banner is a child of the frame and not of the strip, so the strip's mask does not cut it
  // although it sits at the frame's top edge.
  GameObject* banner = SceneShapes::Box("PathToast", &frame, {0.5f, 1.f}, {0, 60}, {620, 96});
  auto* toast = banner->AddComponent<ToastMessageGlobal2>();
  GameObject* bg = SceneShapes::Stretched("Background", banner);
  auto* image = bg->AddComponent<engine::Image>();
  image->SetSprite(PillSprite::Get());
  image->SetType(engine::Image::Type::Sliced);
  image->SetColor(Color(0.10f, 0.16f, 0.32f, 1.0f));
  image->SetRaycastTarget(false);
  toast->image = image;
  toast->text = SceneShapes::Label("Text", banner, "", 40.f, Color::white, true);
  banner->SetActive(false);
  return toast;
}

}  // namespace

InGameProgressService* ProgressPathBuilder::Build(GameObject& frame, GameObject& giftLayer) {
  // The service lives beside the frame, not in it: the frame is switched off during a level, when
  // the path is set up.
  GameObject* holder = GameObject::Create("InGameProgressService", &giftLayer);
  // Kept inactive while the component is added and its references are filled in, and switched on
  // as the last step, so the service does not become active half wired.
  holder->SetActive(false);
  auto* service = holder->AddComponent<InGameProgressService>();

  // The strip: the nodes slide inside it and are cut at its ends.
  GameObject* strip = SceneShapes::Box("Strip", &frame, {0.5f, 0.5f}, {0, -6}, {980, 200});
  // With the pivot on the left edge, x has to be set again to keep the strip centred: it starts at
  // -490 and ends at -490 + 980 = 490. A change of width needs a matching change of this offset.
  strip->transform().SetPivot({0.f, 0.5f});
  strip->transform().SetAnchoredPosition({-490, -6});
  strip->AddComponent<engine::RectMask2D>();
  auto* road = SceneShapes::Box("Road", strip, {0.5f, 0.5f}, {0, 0}, {980, 14})->AddComponent<engine::Shape>();
  road->SetColor(Color::white.WithAlpha(0.35f));
  road->SetCornerRadius(7.f);
  road->SetRaycastTarget(false);
  // Made after the road, so the nodes lie over it. Its width of 10 does not limit them, because
  // the mask is on the strip; moving the container left by 100 slides the whole row left by 100.
  GameObject* container = SceneShapes::Box("Container", strip, {0.f, 0.5f}, {0, 0}, {10, 200});
  container->transform().SetPivot({0.f, 0.5f});
  container->transform().SetAnchoredPosition({0, 0});

  engine::Ref<ToastMessageGlobal2> toast(Tooltip(frame));
  service->progressTransform = &container->transform();
  service->giftLayer = &giftLayer;
  // The function outlives this call, so it captures the banner reference by value; capturing the
  // local by reference would leave it dangling.
  service->itemTemplate = engine::Prefab([toast](GameObject& parent) { return BuildNode(parent, toast); });
  holder->SetActive(true);
  return service;
}
