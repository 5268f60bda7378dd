/*
 * Assembles the jar button and the popup from boxes, shapes and labels, then hands pointers to the
 * finished parts to the components that drive them. Jar draws the button's icons and, through
 * BankPicture, the popup's two bank pictures. BuildPopup searches for an existing BonusWords
 * component, so BuildButton has to run first, or the popup view and the piggy bank service are
 * left without their link to the button. The word list and report button go to the view, while the
 * collect buttons, their texts and the bank pictures go to the service.
 */
#include "game/scene/gameplay/BonusWordsBuilder.h"

#include "engine/fx/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "game/localisation/LocalisedText.h"
#include "game/scene/PopupParts.h"
#include "game/scene/SceneShapes.h"
#include "game/scene/SceneWidgets.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using SceneShapes::Box;

namespace {

const Vector2 kBottom{0.5f, 0.f};
const Vector2 kCentre{0.5f, 0.5f};
const Vector2 kTopRight{1.f, 1.f};
const Color kGlass = Color::FromRgb(0xBFE6F5);
const Color kGold = Color::FromRgb(0xFFC531);
const Color kLid = Color::FromRgb(0xC9822B);
const Color kBadge = Color::FromRgb(0xE5484D);

// Adds a filled shape that ignores touches, so a decoration laid over a button does not swallow
// the press meant for it.
engine::Shape* Rounded(GameObject* object, Color color, float radius) {
  auto* shape = object->AddComponent<engine::Shape>();
  shape->SetColor(color);
  shape->SetCornerRadius(radius);
  shape->SetRaycastTarget(false);
  return shape;
}

// A glass jar of `size` with a wooden lid and coins up to `fill` (0..1) of its height.
GameObject* Jar(const char* name, GameObject* parent, Vector2 offset, Vector2 size, float fill) {
  // All parts scale with the size. In a 260 by 300 jar the body fills the lowest 264, and the lid,
  // 48 tall with its centre 21 below the top, covers 255 to 303, so it overlaps the glass by 9 and
  // leaves no gap.
  GameObject* jar = Box(name, parent, kCentre, offset, size);
  GameObject* body = Box("Body", jar, kBottom, {0, size.y * 0.44f}, {size.x, size.y * 0.88f});
  Rounded(body, kGlass.WithAlpha(0.85f), size.x * 0.22f);
  if (fill > 0.f) {
    // The 0.8 keeps a full jar's coins inside the glass. In a 300 tall jar, fill 1 gives h = 240,
    // from 12 above the body's bottom to 12 below its top at 264; fill 0.4 gives h = 96, from 12
    // to 108. Nothing clamps fill, so callers must keep it within 0..1.
    const float h = size.y * 0.8f * fill;
    GameObject* coins = Box("Coins", body, kBottom, {0, size.y * 0.04f + h * 0.5f}, {size.x * 0.84f, h});
    Rounded(coins, kGold, size.x * 0.18f);
  }
  GameObject* shine = Box("Shine", body, {0.25f, 0.6f}, {}, {size.x * 0.1f, size.y * 0.42f});
  Rounded(shine, Color::white.WithAlpha(0.6f), size.x * 0.05f);
  GameObject* lid = Box("Lid", jar, {0.5f, 1.f}, {0, -size.y * 0.07f}, {size.x * 0.8f, size.y * 0.16f});
  Rounded(lid, kLid, size.y * 0.05f);
  return jar;
}

// A bank picture with its "Open" animation: the lid lifts while open.
GameObject* BankPicture(const char* name, GameObject* parent, Vector2 offset, float fill) {
  GameObject* jar = Jar(name, parent, offset, {260, 300}, fill);
  auto* animator = jar->AddComponent<engine::Animator>();
  // The lookup depends on the name Jar gives the lid; renaming it there would leave lid null, and
  // the clips would then move nothing.
  GameObject* lid = jar->Find("Lid");
  engine::Ref<GameObject> lidRef(lid);
  const Vector2 closed = lid ? lid->transform().anchoredPosition() : Vector2{};
  // This clip ignores its time argument and puts the lid straight back at the captured rest
  // position, so closing is a snap and not a slide.
  animator->AddState("Closed", engine::AnimationClip{0.2f, false, [lidRef, closed](GameObject&, float) {
                                                        if (GameObject* l = lidRef.Get()) l->transform().SetAnchoredPosition(closed);
                                                      }});
  // The height is computed from the captured rest position, not from the lid's current one, so
  // repeated steps do not add up. In the 300 tall jar the lid rests at y = -21 and reaches -21 +
  // 60 = 39 at t = 1.
  animator->AddState("Open", engine::AnimationClip{0.4f, false, [lidRef, closed](GameObject&, float t) {
                                                      if (GameObject* l = lidRef.Get())
                                                        l->transform().SetAnchoredPosition({closed.x, closed.y + 60.f * t});
                                                    }});
  animator->AddTransition("", "Open", "Open", true);
  animator->AddTransition("", "Closed", "Open", false);
  // Both bank pictures are built at the same spot, so they start hidden and do not cover one
  // another.
  jar->SetActive(false);
  return jar;
}

// Builds one collect button and returns its parts through the out pointers, which are written
// without a check and so must not be null. The texts are starting values that can be replaced
// through those pointers.
engine::Button* CollectButton(const char* name, GameObject* parent, Vector2 offset, Color bottom, Color top,
                              engine::Text** amount, engine::Text** caption, GameObject** gem) {
  GameObject* object = Box(name, parent, kCentre, offset, {330, 150});
  auto* face = object->AddComponent<engine::Shape>();
  face->SetGradient(bottom, top, 90.f);
  face->SetCornerRadius(75);
  auto* button = object->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  GameObject* coin = Box("Gem", object, {0.f, 0.5f}, {62, 14}, {64, 64});
  SceneShapes::Picture(coin, "UI/Icons/Gold", Color::white, true)->SetRaycastTarget(false);
  *gem = coin;
  GameObject* count = Box("Amount", object, {0.f, 0.5f}, {150, 14}, {130, 64});
  *amount = SceneWidgets::Label(count, "x0", 48, Color::white, true);
  GameObject* label = Box("Caption", object, kBottom, {0, 32}, {300, 46});
  *caption = SceneWidgets::Label(label, "Collect", 34, Color::white, true);
  return button;
}

}  // namespace

BonusWords* BonusWordsBuilder::BuildButton(GameObject* safeArea, Vector2 at) {
  GameObject* object = Box("BonusWords", safeArea, kBottom, at, {kButtonSize, kButtonSize});
  object->AddComponent<engine::CanvasGroup>();
  engine::Graphic* face = SceneShapes::Picture(object, "UI/Sprites/ButtonRound", Color::white, true);
  object->AddComponent<engine::Button>()->SetTargetGraphic(face);
  Jar("Icon", object, {0, -4}, {78, 92}, 0.45f);
  // An overlay the size of the button with its own larger, full jar. Switching this one object on
  // covers the usual icon, and since its shapes ignore touches, the button face below still gets
  // the press.
  GameObject* full = Box("Full", object, kCentre, {}, {kButtonSize, kButtonSize});
  auto* glow = full->AddComponent<engine::Shape>();
  glow->SetKind(engine::Shape::Kind::Circle);
  glow->SetGradient(Color::FromRgb(0xFF9F1C), Color::FromRgb(0xFFE27A), 90.f);
  glow->SetRaycastTarget(false);
  Jar("FullJar", full, {0, -4}, {84, 100}, 1.f);
  full->SetActive(false);

  GameObject* badge = Box("AmountIndicator", object, kTopRight, {-18, -18}, {64, 64});
  auto* disc = badge->AddComponent<engine::Shape>();
  disc->SetKind(engine::Shape::Kind::Circle);
  disc->SetColor(kBadge);
  disc->SetRaycastTarget(false);
  auto* group = badge->AddComponent<engine::CanvasGroup>();
  group->SetBlocksRaycasts(false);
  auto* indicator = badge->AddComponent<AmountIndicatorView>();
  indicator->powerUpType = PowerUpType::None;
  indicator->canvasGroup = group;
  indicator->text = SceneShapes::Label("Amount", badge, "0", 40, Color::white, true);
  indicator->text->SetRaycastTarget(false);

  auto* button = object->AddComponent<BonusWords>();
  button->amountIndicatior = indicator;
  button->anim = full;
  button->image = face;
  object->SetActive(false);
  return button;
}

BonusWordsPopupView* BonusWordsBuilder::BuildPopup(GameObject* popupLayer, GameObject* services) {
  GameObject* root = SceneShapes::Stretched("BonusWordsPopupView", popupLayer);
  root->SetActive(false);
  GameObject* shadeObject = SceneShapes::Stretched("Shade", root);
  auto* shade = shadeObject->AddComponent<engine::Shape>();
  // Fully transparent at first, yet still the target graphic of a full-size button, so it can
  // catch taps beside the box. The view receives this shape below and can tint it.
  shade->SetColor(Color(0.f, 0.f, 0.f, 0.f));
  shadeObject->AddComponent<engine::Button>()->SetTargetGraphic(shade);

  GameObject* box = Box("Box", root, kCentre, {0, 60}, {900, 1320});
  SceneWidgets::Card(box, Color::FromRgb(0xFFF8EC), 64, 14, 0.3f);
  GameObject* ribbon = Box("Ribbon", box, {0.5f, 1.f}, {0, -70}, {700, 140});
  SceneWidgets::Card(ribbon, Color::FromRgb(0x7B5CD6), 70, 10, 0.3f);
  GameObject* title = SceneShapes::Stretched("Title", ribbon);
  SceneWidgets::Label(title, "Extra Words", 64, Color::white, true);
  title->AddComponent<LocalisedText>()->textNames = TextNames::ExtraWordsHeaderText;

  // The found words, three to a row.
  GameObject* list = Box("BonusWordsLayout", box, {0.5f, 1.f}, {0, -320}, {800, 240});
  auto* grid = list->AddComponent<engine::GridLayoutGroup>();
  // Three cells and two gaps take 3 x 250 + 2 x 20 = 790 of the 800 wide list, and three rows take
  // 3 x 70 + 2 x 12 = 234 of its 240 height. A fourth row would run past the list's box.
  grid->SetCellSize({250, 70});
  grid->SetSpacing({20, 12});
  grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(3);
  grid->SetChildAlignment(engine::TextAnchor::UpperCenter);
  // One entry is built as a pattern and left switched off; the view gets it as bonusWordTemplate
  // together with the layout. Its size repeats the grid's cell size, so change both together.
  GameObject* entryObject = Box("BonusWord", list, kCentre, {}, {250, 70});
  Rounded(entryObject, Color::FromRgb(0xEDE6FF), 35);
  GameObject* entryText = SceneShapes::Stretched("Text", entryObject);
  engine::Text* wordText = SceneWidgets::Label(entryText, "", 40, PopupParts::kInk, true);
  auto* entry = entryObject->AddComponent<BonusWord>();
  entry->text = wordText;
  GameObject* secret = Box("Secret", entryObject, {1.f, 1.f}, {-14, -14}, {34, 34});
  auto* star = secret->AddComponent<engine::Shape>();
  star->SetKind(engine::Shape::Kind::Circle);
  star->SetColor(kGold);
  star->SetRaycastTarget(false);
  secret->SetActive(false);
  entry->secret = secret;
  entryObject->SetActive(false);

  // The piggy bank.
  GameObject* bank = Box("PiggyBank", box, kCentre, {0, -150}, {820, 640});
  // Two lines above the jar: the full bank's words run longer than one.
  GameObject* stateObject = Box("StateText", bank, {0.5f, 1.f}, {0, -8}, {800, 100});
  engine::Text* stateText = SceneWidgets::Label(stateObject, "", 38, PopupParts::kMuted, true);
  GameObject* notFull = BankPicture("CacheNotFull", bank, {0, 60}, 0.4f);
  GameObject* fullJar = BankPicture("CacheFull", bank, {0, 60}, 1.f);
  GameObject* bonusObjectsObject = Box("BonusObjects", bank, kCentre, {0, 60}, {820, 340});
  auto* bonusObjects = bonusObjectsObject->AddComponent<engine::CanvasGroup>();
  bonusObjects->SetBlocksRaycasts(false);
  GameObject* hint = Box("Description", bonusObjectsObject, {0.5f, 0.f}, {0, -10}, {780, 60});
  SceneWidgets::Label(hint, "", 30, PopupParts::kMuted)->gameObject().AddComponent<LocalisedText>()->textNames =
      TextNames::BonusText;
  hint->SetActive(false);

  engine::Text *amount = nullptr, *caption = nullptr, *amount2 = nullptr, *caption2 = nullptr;
  GameObject *gem = nullptr, *gem2 = nullptr;
  // At 330 wide and 190 to either side of the middle, the two buttons leave a gap of 50 between
  // them.
  engine::Button* buy = CollectButton("BuyButton", bank, {-190, -220}, Color::FromRgb(0x23A25B),
                                      Color::FromRgb(0x5FD98A), &amount, &caption, &gem);
  engine::Button* buy2 = CollectButton("X2BuyButton", bank, {190, -220}, Color::FromRgb(0xE07B00),
                                       Color::FromRgb(0xFFB547), &amount2, &caption2, &gem2);

  GameObject* reportObject = Box("Report", box, kBottom, {0, 70}, {420, 90});
  auto* reportFace = reportObject->AddComponent<engine::Shape>();
  reportFace->SetColor(Color::FromRgb(0xEDE6FF));
  reportFace->SetCornerRadius(45);
  auto* report = reportObject->AddComponent<engine::Button>();
  report->SetTargetGraphic(reportFace);
  GameObject* reportLabel = SceneShapes::Stretched("Label", reportObject);
  SceneWidgets::Label(reportLabel, "Report a Word", 38, Color::FromRgb(0x7B5CD6), true);
  reportLabel->AddComponent<LocalisedText>()->textNames = TextNames::reportwordtitle;

  auto* view = root->AddComponent<BonusWordsPopupView>();
  view->report = report;
  view->bonusWordTemplate = entry;
  view->bonusWordsLayout = list;
  view->boxTransform = &box->transform();
  view->shade = shade;
  view->closeButton = PopupParts::CloseButton(box);
  // Both lookups may come back empty, in which case bonusWordButton stays as it was. The second
  // one passes true so that it also covers the button while it is switched off, the state
  // BuildButton leaves it in.
  if (BonusWords* button = BonusWords::FindInstance()) view->bonusWordButton = &button->gameObject();
  if (!view->bonusWordButton)
    if (auto* button = engine::FindObjectOfType<BonusWords>(true)) view->bonusWordButton = &button->gameObject();
  // Tapping beside the box closes it too.
  engine::Ref<BonusWordsPopupView> self(view);
  // The handler holds a Ref because the view may be gone when the tap arrives; it then does
  // nothing.
  shadeObject->GetComponent<engine::Button>()->onClick().Add([self] {
    if (BonusWordsPopupView* popup = self.Get()) popup->ButtonClick();
  });

  // The service lives under the services and not under the popup, so the inactive popup root does
  // not switch it off. It does point into the popup's tree, so removing the popup alone would
  // leave it with dead parts.
  auto* service = GameObject::Create("PiggyBankService", services)->AddComponent<PiggyBankService>();
  service->buyButton = buy;
  service->x2buyButton = buy2;
  service->gem = gem;
  service->x2gem = gem2;
  service->goldAmountText = amount;
  service->x2goldAmountText = amount2;
  service->collectText = caption;
  service->x2collectText = caption2;
  service->text = stateText;
  service->bonusObjects = bonusObjects;
  service->cacheNotFull = notFull;
  service->cacheFull = fullJar;
  if (auto* button = engine::FindObjectOfType<BonusWords>(true)) service->bonuswords = button;
  return view;
}
