/*
 * Builds the challenge panel inside the level-complete popup and stores its parts in
 * ChallengeCompletedView. The card, with its texts, two progress bars and buttons, lies under a
 * content object that starts at half scale, while the four gifts hang from the panel itself, over
 * the card and untouched by its scaling. Parts that appear later start switched off, transparent
 * or at zero scale, and the view has to undo whichever was used. Each gift is built from back to
 * front: effects, rewards, then the two halves of the box that cover them.
 */
#include "game/scene/modes/ChallengeCompletedViewBuilder.h"

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Slider.h"
#include "game/modes/ChallengeCompletedView.h"
#include "game/modes/Gift.h"
#include "game/modes/GiftAnimation.h"
#include "game/scene/SceneParts.h"
#include "game/scene/SceneShapes.h"
#include "game/scene/modes/ChallengeParts.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace ChallengeParts;

namespace {

constexpr Vector2 kCardSize{900, 1180};
constexpr Vector2 kGiftSize{140, 124};
// Measured from the card's centre: a button 124 high reaches down to -492, well inside the card's
// lower edge at -590.
constexpr float kButtonsY = -430;

// The box's bottom half, the part its rewards must stay within (they wait behind it until it
// opens, and a label wider than the box would show through at its sides).
constexpr Vector2 kGiftBottomSize{kGiftSize.x, 110};
// Chosen to fit the box: four icons with gaps of 6 take 4 * 28 + 3 * 6 = 130 of its 140. A larger
// icon or a fifth power-up would stick out at the sides.
constexpr float kItemSize = 28;

// One power-up of the gift: its icon and, under it, its count.
GameObject* Item(GameObject* row, const std::string& name, const std::string& sprite, Color tint,
                 engine::Ref<engine::Text>& count) {
  GameObject* item = SceneParts::Centre(name, row, {0, 0}, {kItemSize, kItemSize});
  SceneShapes::Picture(SceneParts::Fill("Icon", item), sprite, tint, true)->SetRaycastTarget(false);
  // The count is 34 wide, just the distance from one icon to the next, so neighbouring counts
  // touch but do not overlap. With four items the outer counts end 136 apart, still inside the
  // box.
  count = Caption(SceneParts::Centre("Count", item, {0, -22}, {kItemSize + 6, 18}), "", 15, Color::white);
  item->SetActive(false);
  return item;
}

// Builds one closed gift, switched off, and fills in the fields of its Gift. Children are drawn in
// the order they are made, so the rewards must come before the box halves or they would show in
// front of the closed box.
Gift* BuildGift(GameObject* holder, int index, Color lid, Color box) {
  GameObject* object = SceneParts::Centre("Gift" + std::to_string(index), holder, {0, 0}, kGiftSize);
  object->SetActive(false);
  auto* gift = object->AddComponent<Gift>();
  GameObject* glow = SceneParts::Centre("Coin", object, {0, 10}, {150, 150});
  SceneParts::Rounded(glow, Color(1.f, 0.88f, 0.4f, 0.55f), 75)->SetKind(engine::Shape::Kind::Circle);
  // The group lets the glow be faded without touching the 0.55 alpha of its own colour.
  glow->AddComponent<engine::CanvasGroup>();
  glow->SetActive(false);
  gift->coin = glow;
  GameObject* sparkle = SceneParts::Centre("Sparkle", object, {60, 70}, {50, 50});
  Caption(sparkle, "\u2726", 40, kGold, false);
  sparkle->SetActive(false);
  gift->sparkleParticleEffect = sparkle;
  GameObject* star = SceneParts::Centre("Stars", object, {-60, 70}, {50, 50});
  Caption(star, "\u2605", 40, kGold, false);
  star->SetActive(false);
  gift->starParticleEffect = star;

  // The rewards, seen once the box halves fade: the gems over a row of the power-ups it holds,
  // the row closing up around those that are there.
  GameObject* gem = SceneParts::Centre("Gem", object, {-36, 8}, {36, 36});
  SceneShapes::Picture(gem, "UI/Icons/Gold", Color::white, true)->SetRaycastTarget(false);
  gift->gem = gem;
  gift->gemText = Caption(SceneParts::Centre("GemText", object, {20, 8}, {70, 32}), "", 22, Color::white);
  // The row's centre is at -36 and its counts reach down to -67, above the lower edge of the
  // bottom half at -75.
  GameObject* row = SceneParts::Centre("PowerUps", object, {0, -36}, {kGiftBottomSize.x - 12, kItemSize});
  SceneParts::KeepSizes(row->AddComponent<engine::HorizontalLayoutGroup>(), engine::TextAnchor::MiddleCenter, 6);
  gift->hintPowerup = Item(row, "Hint", "UI/Icons/Hint", Color::white, gift->hintPowerupText);
  gift->targetedHintPowerup =
      Item(row, "TargetedHint", "UI/Icons/TargetedHint", Color::FromRgb(0x6FD1F5), gift->targetedHintPowerupText);
  gift->wandPowerup = Item(row, "Wand", "UI/Icons/Wand", Color::FromRgb(0xC58BFF), gift->wandPowerupText);
  gift->incensePowerup =
      Item(row, "Incense", "UI/Icons/Incense", Color::FromRgb(0xFF9FB2), gift->incensePowerupText);

  GameObject* bottom = SceneParts::Centre("Bottom", object, {0, -20}, kGiftBottomSize);
  SceneParts::Rounded(bottom, box, 14);
  SceneParts::Rounded(SceneParts::Centre("Ribbon", bottom, {0, 0}, {30, 110}), kGold, 4);
  // The group sits on the half itself, so its ribbon fades together with it. The lid gets its own
  // group, so the two can fade apart.
  gift->bottomGift = bottom->AddComponent<engine::CanvasGroup>();
  // The lid spans 26 to 70 and the bottom half ends at 35, so they overlap by 9 and no gap shows.
  // It is also 10 wider on either side.
  GameObject* top = SceneParts::Centre("Top", object, {0, 48}, {kGiftSize.x + 20, 44});
  SceneParts::Rounded(top, lid, 12);
  SceneParts::Rounded(SceneParts::Centre("Ribbon", top, {0, 0}, {30, 44}), kGold, 4);
  Caption(SceneParts::Centre("Bow", top, {0, 34}, {80, 50}), "\u2740", 46, kGold, false);
  gift->topGift = top->AddComponent<engine::CanvasGroup>();
  return gift;
}

// The milestone's bar, under the month's while that one fades: full at the milestone, its gift
// waiting at the right end until the bar folds away and the gift opens.
GiftAnimation* BuildGiftBar(GameObject* content) {
  // Returns the animation with its label, slider and starting point set. The label, track and fill
  // are also entered in its texts and images lists, so a graphic added to this bar has to be
  // entered there as well to be treated like the rest.
  GameObject* root = SceneParts::Centre("GiftBar", content, {0, -130}, {800, 200});
  auto* animation = root->AddComponent<GiftAnimation>();
  animation->text = Caption(SceneParts::Centre("GiftBarText", root, {-50, 50}, {400, 90}), "", 72, Color::white);
  animation->texts.emplace_back(animation->text.Get());
  constexpr Vector2 kBarSize{600, 60};
  GameObject* bar = SceneParts::Centre("Bar", root, {-50, -40}, kBarSize);
  animation->images.emplace_back(SceneParts::Rounded(bar, Color::FromRgb(0x2A2160), kBarSize.y / 2));
  // The inset of 6 on each side leaves a fill 48 high, hence its corner radius of 24 inside the
  // track's 30.
  GameObject* fill = SceneParts::Fill("Fill", SceneParts::Fill("FillArea", bar, 6));
  animation->images.emplace_back(
      SceneParts::Gradient(fill, Color::FromRgb(0xFF9F1C), Color::FromRgb(0xFFD96E), (kBarSize.y - 12) / 2));
  auto* slider = bar->AddComponent<engine::Slider>();
  slider->SetInteractable(false);
  slider->SetFillRect(&fill->transform());
  slider->SetValueWithoutNotify(0);
  animation->progressBar = slider;
  // The right end of the bar: it is centred at -50 and 600 wide, so the point lies at 250, level
  // with the bar. It is derived from kBarSize and follows a change of width, but not a move of the
  // bar.
  animation->animationStartingPoint = &SceneParts::Centre("GiftPoint", root, {kBarSize.x / 2 - 50, -40}, {10, 10})->transform();
  return animation;
}

// One of the two buttons at the foot of the card. It starts transparent rather than switched off,
// and `alpha` hands its group to the view for fading it in.
engine::Button* Choice(GameObject* card, const std::string& name, float x, Color bottom, Color top, TextNames id,
                       engine::Ref<engine::CanvasGroup>& alpha) {
  engine::Text* label = nullptr;
  engine::Button* button = Pill(card, name, {x, kButtonsY}, {390, 124}, bottom, top, &label, 50);
  Localised(&label->gameObject(), id, 50, Color::white);
  alpha = button->gameObject().AddComponent<engine::CanvasGroup>();
  alpha->SetAlpha(0.f);
  return button;
}

}  // namespace

ChallengeCompletedView* ChallengeCompletedViewBuilder::Build(GameObject& root) {
  GameObject* panel = SceneParts::Fill("ChallengeCompletedView", &root);
  panel->SetActive(false);
  GameObject* content = SceneParts::Centre("Content", panel, {0, 40}, kCardSize);
  // Sizes and positions below are in the card's own units, so they hold once the scale is back at
  // 1.
  content->transform().SetLocalScale({0.5f, 0.5f});
  GameObject* shadow = SceneParts::Fill("Shadow", content);
  shadow->transform().SetAnchoredPosition({0, -16});
  SceneParts::Rounded(shadow, Color(0.f, 0.f, 0.f, 0.35f), 64);
  SceneParts::Gradient(SceneParts::Fill("Face", content), Color::FromRgb(0x2E2372), Color::FromRgb(0x6A4FD6), 64);

  auto* view = panel->AddComponent<ChallengeCompletedView>();
  // Half the card's height puts the trophy's centre on the upper edge, so half of it stands out
  // above the card.
  GameObject* icon = SceneParts::Centre("Icon", content, {0, kCardSize.y / 2}, {240, 240});
  SceneParts::Gradient(icon, Color::FromRgb(0xE8A317), Color::FromRgb(0xFFE08A), 120)->SetKind(engine::Shape::Kind::Circle);
  Caption(icon, "\u2605", 150, Color::white, false);
  // Hidden twice over: showing it takes both switching it on and scaling it up from zero.
  icon->transform().SetLocalScale({0, 0});
  icon->SetActive(false);
  view->icon = icon;
  view->titleText = Caption(SceneParts::Centre("Title", content, {0, 380}, {840, 100}), "", 68, Color::white);
  view->monthText = Caption(SceneParts::Centre("MonthText", content, {0, 290}, {840, 80}), "", 50, kGold);

  GameObject* progress = SceneParts::Centre("Progress", content, {0, 60}, {800, 200});
  // Fades the month's line and its bar as one.
  view->progressAlpha = progress->AddComponent<engine::CanvasGroup>();
  view->progressText = Caption(SceneParts::Centre("ProgressText", progress, {0, 50}, {400, 90}), "", 72, Color::white);
  view->progressAnimator = ProgressBar(progress, {0, -40}, {720, 60});

  const Color lids[] = {Color::FromRgb(0xFF5E7A), Color::FromRgb(0x3FA9F5), Color::FromRgb(0x2BB673),
                        Color::FromRgb(0xB25CFF)};
  // Runs parallel to lids: entry i of both colours gift i, so the two arrays and the loop's bound
  // of 4 must change together.
  const Color boxes[] = {Color::FromRgb(0xE23E5E), Color::FromRgb(0x1E7FCB), Color::FromRgb(0x1E9256),
                         Color::FromRgb(0x8B3AD6)};
  // The opening moves a gift 200 down its holder and grows it: the holder sits high enough that
  // the open gift stays clear of the buttons below it.
  GameObject* gifts = SceneParts::Centre("Gifts", panel, {0, 140}, kGiftSize);
  // The gifts lie on the same spot of the holder, so showing two at once would stack them. Their
  // index in the list matches the number in their name.
  for (int i = 0; i < 4; ++i) view->gifts.emplace_back(BuildGift(gifts, i, lids[i], boxes[i]));
  view->giftAnimation = BuildGiftBar(content);

  // At -210 and 210 the buttons, 390 wide, leave 30 between them and end 45 short of the card's
  // sides.
  view->mainMenuButton = Choice(content, "MainMenuButton", -210, Color::FromRgb(0x6B6890), Color::FromRgb(0x9C99C2),
                                TextNames::challengepopup3, view->mainMenuButtonAlpha);
  view->challengesButton = Choice(content, "ChallengesButton", 210, Color::FromRgb(0x1769AA),
                                  Color::FromRgb(0x4FB3F0), TextNames::challengepopup1, view->challengesButtonAlpha);
  return view;
}
