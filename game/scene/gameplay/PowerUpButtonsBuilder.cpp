/*
 * Builds the power-up buttons in two columns that grow upward from the shuffle and hint points,
 * and returns their components in one struct. RoundButton makes the shared body, CountBadge adds
 * the count and price where a button has them, and HintSparkle makes the glow that Hint and Wand
 * receive as a template. Build ends by switching off all but the shuffle and hint buttons, so the
 * others have to be activated before they can be seen.
 */
#include "game/scene/gameplay/PowerUpButtonsBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Shape.h"
#include "game/core/UIAnimation.h"
#include "game/gameplay/powerups/AmountIndicatorView.h"
#include "game/scene/SceneShapes.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using SceneShapes::Box;

namespace {

const Vector2 kBottom{0.5f, 0.f};
const Vector2 kCentre{0.5f, 0.5f};
const Vector2 kTopRight{1.f, 1.f};
const Color kBadge = Color::FromRgb(0xE5484D);
const Color kInk = Color::FromRgb(0x0E2A47);

// A round button: its face (the picture a press lights), an icon over it and a canvas group.
GameObject* RoundButton(const char* name, GameObject* parent, Vector2 offset, const char* icon, engine::Graphic** face) {
  // The face is written through the out pointer unchecked, so callers must pass a valid address
  // even when they have no use for it. The icon on top ignores touches, leaving the press to the
  // face.
  GameObject* object = Box(name, parent, kBottom, offset, Vector2{PowerUpButtonsBuilder::kButtonSize, PowerUpButtonsBuilder::kButtonSize});
  object->AddComponent<engine::CanvasGroup>();
  *face = SceneShapes::Picture(object, "UI/Sprites/ButtonRound", Color::white, true);
  object->AddComponent<engine::Button>()->SetTargetGraphic(*face);
  GameObject* glyph = Box("Icon", object, kCentre, Vector2{}, Vector2{88, 88});
  SceneShapes::Picture(glyph, icon, Color::white, true)->SetRaycastTarget(false);
  return object;
}

// The owned count on a red disc at the button's top-right; hidden at zero.
void CountBadge(GameObject* button, PowerUpType type) {
  // The count disc and the price pill are built together because one AmountIndicatorView holds
  // both texts. The view sits on the disc, while the pill is a sibling outside the disc's canvas
  // group, so fading that group hides the count but not the price.
  GameObject* badge = Box("AmountIndicator", button, kTopRight, Vector2{-18, -18}, Vector2{64, 64});
  auto* disc = badge->AddComponent<engine::Shape>();
  disc->SetKind(engine::Shape::Kind::Circle);
  disc->SetColor(kBadge);
  disc->SetRaycastTarget(false);
  auto* group = badge->AddComponent<engine::CanvasGroup>();
  group->SetBlocksRaycasts(false);
  auto* indicator = badge->AddComponent<AmountIndicatorView>();
  indicator->powerUpType = type;
  indicator->canvasGroup = group;
  indicator->text = SceneShapes::Label("Amount", badge, "0", 40, Color::white, true);
  indicator->text->SetRaycastTarget(false);

  // The gold price on a pill across the button's lower edge.
  GameObject* price = Box("Price", button, kBottom, Vector2{0, -6}, Vector2{132, 52});
  auto* pill = price->AddComponent<engine::Shape>();
  pill->SetColor(kInk.WithAlpha(0.85f));
  pill->SetCornerRadius(26);
  pill->SetRaycastTarget(false);
  GameObject* coin = Box("Gold", price, Vector2{0.f, 0.5f}, Vector2{28, 0}, Vector2{40, 40});
  SceneShapes::Picture(coin, "UI/Icons/Gold", Color::white, true)->SetRaycastTarget(false);
  // Shifted 20 right of the middle to make room for the coin, which takes 8 to 48 of the pill's
  // 132 width.
  GameObject* amount = Box("PriceText", price, kCentre, Vector2{20, 0}, Vector2{84, 52});
  indicator->priceText = SceneShapes::Label("Label", amount, "", 32, Color::white, true);
  indicator->priceText->SetRaycastTarget(false);
}

// A soft golden burst that grows and fades where a hint reveals a letter.
GameObject* HintSparkle(GameObject* parent) {
  GameObject* sparkle = Box("HintAnimation", parent, Vector2{0, 0}, Vector2{}, Vector2{190, 190});
  // Switched off before its animations are attached, so they do not play on the template itself.
  sparkle->SetActive(false);
  auto* glow = sparkle->AddComponent<engine::Shape>();
  glow->SetKind(engine::Shape::Kind::Circle);
  glow->SetColor(Color::FromRgb(0xFFE27A).WithAlpha(0.8f));
  glow->SetRaycastTarget(false);
  GameObject* core = Box("Core", sparkle, kCentre, Vector2{}, Vector2{110, 110});
  auto* inner = core->AddComponent<engine::Shape>();
  inner->SetKind(engine::Shape::Kind::Circle);
  inner->SetColor(Color::white.WithAlpha(0.9f));
  inner->SetRaycastTarget(false);
  // X and Y need separate animations with equal values, or the circle would stretch into an
  // ellipse. The glow goes from 190 x 0.4 = 76 to 190 x 1.6 = 304 across while its alpha falls
  // from 1 to 0.
  for (UIAnimation* grow : {UIAnimation::ScaleX(sparkle->transform(), 0.4f, 1.6f, 0.8f),
                            UIAnimation::ScaleY(sparkle->transform(), 0.4f, 1.6f, 0.8f),
                            UIAnimation::Alpha(*sparkle, 1.f, 0.f, 0.8f)}) {
    grow->style = UIAnimation::Style::EaseOut;
    grow->playOnStart = true;
    grow->destroyOnFinish = false;
  }
  return sparkle;
}

}  // namespace

PowerUpButtonsBuilder::Built PowerUpButtonsBuilder::Build(GameObject* safeArea, Vector2 shuffleAt, Vector2 hintAt) {
  Built built;
  engine::Graphic* shuffleFace = nullptr;
  GameObject* shuffle = RoundButton("Shuffle", safeArea, shuffleAt, "UI/Icons/Shuffle", &shuffleFace);
  built.shuffle = shuffle->AddComponent<Shuffle>();
  built.shuffle->image = shuffleFace;
  // The shuffle rests half-transparent on the wheel's side; it dims further while a drag runs.
  shuffleFace->SetColor(Color::white.WithAlpha(Shuffle::kIdleAlpha));

  engine::Graphic* hintFace = nullptr;
  GameObject* hint = RoundButton("Hint", safeArea, hintAt, "UI/Icons/Hint", &hintFace);
  CountBadge(hint, PowerUpType::Hint);
  built.hint = hint->AddComponent<Hint>();
  built.hint->hintAnimationTemplate = HintSparkle(safeArea);

  // The second row, above the first; nothing switches these on at a level start.
  const Vector2 up{0, kButtonSize + 40.f};
  // One variable takes the faces of the remaining buttons; each call overwrites it, since none of
  // these components is given its face here.
  engine::Graphic* face = nullptr;
  GameObject* targeted = RoundButton("TargetedHint", safeArea, hintAt + up, "UI/Icons/Hint", &face);
  CountBadge(targeted, PowerUpType::TargetedHint);
  built.targetedHint = targeted->AddComponent<TargetedHint>();
  GameObject* wand = RoundButton("Wand", safeArea, shuffleAt + up, "UI/Icons/Wand", &face);
  CountBadge(wand, PowerUpType::Wand);
  built.wand = wand->AddComponent<Wand>();
  built.wand->animationRoot = safeArea;
  // The wand gets a sparkle of its own instead of sharing the hint's.
  built.wand->animationTemplate = HintSparkle(safeArea);
  // Each step up adds 150 + 40 = 190, so this row sits 380 above the first and the next one 570,
  // with a gap of 40 between buttons.
  built.findWord = RoundButton("FindWord", safeArea, hintAt + up + up, "UI/Icons/FindWord", &face)->AddComponent<FindWord>();
  built.finish = RoundButton("Finish", safeArea, shuffleAt + up + up, "UI/Icons/Finish", &face)->AddComponent<Finish>();
  built.luckyWheel =
      RoundButton("LuckyWheelButton", safeArea, hintAt + up + up + up, "UI/Icons/LuckyWheel", &face)->AddComponent<LuckyWheelButton>();
  built.adsControl =
      RoundButton("NoAdsButton", safeArea, shuffleAt + up + up + up, "UI/Icons/NoAds", &face)->AddComponent<AdsControlButton>();
  for (GameObject* off : {targeted, wand, &built.findWord->gameObject(), &built.finish->gameObject(),
                          &built.luckyWheel->gameObject(), &built.adsControl->gameObject()})
    off->SetActive(false);
  return built;
}
