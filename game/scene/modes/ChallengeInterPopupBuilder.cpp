/*
 * Builds the intermission popup with the parts for every outcome at once and stores them in
 * ChallengeInterPopupView. Alternatives share places: the two logos lie on one spot, three buttons
 * on the upper row and two on the lower. The buttons start switched off and the logos at zero
 * scale, so the view picks what fits the run and must show no more than one per place. Captions
 * that depend on the run start empty, and the rest take a text id.
 */
#include "game/scene/modes/ChallengeInterPopupBuilder.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Shape.h"
#include "game/modes/ChallengeInterPopupView.h"
#include "game/scene/SceneParts.h"
#include "game/scene/economy/EconomyPopupParts.h"
#include "game/scene/modes/ChallengeParts.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace ChallengeParts;

namespace {

constexpr Vector2 kCardSize{920, 1240};
constexpr float kButtonsY = -300;
// The rows are 160 apart and the buttons 140 high, which leaves 20 between them. The lower row
// ends at -530, inside the card's edge at -620.
constexpr float kLowerButtonsY = -460;
// The most games a run can show here: seven stars of 110 with gaps of 6 are 806 wide, within the
// row's 860.
constexpr int kStarSlots = 7;

// Makes a button for one of the two rows, switched off, and passes its group to the view through
// `alpha`. `caption` may be null when the caller has no use for the label.
engine::Button* Choice(GameObject* card, const std::string& name, float y, Color bottom, Color top, TextNames id,
                       engine::Text** caption, engine::Ref<engine::CanvasGroup>& alpha) {
  engine::Text* label = nullptr;
  engine::Button* button = Pill(card, name, {0, y}, {560, 140}, bottom, top, &label, 58);
  // PlayText acts as a marker here: the label gets no LocalisedText, so the view can write its own
  // words there. Passing it for a button with a fixed caption would leave that caption unset.
  if (id != TextNames::PlayText) Localised(&label->gameObject(), id, 58, Color::white);
  if (caption) *caption = label;
  alpha = button->gameObject().AddComponent<engine::CanvasGroup>();
  button->gameObject().SetActive(false);
  return button;
}

// The round logo on the card's upper edge. It stays switched on but has zero scale, so growing it
// is enough to show it.
GameObject* Badge(GameObject* card, const std::string& name, Color bottom, Color top, const std::string& glyph) {
  GameObject* badge = SceneParts::Centre(name, card, {0, kCardSize.y / 2}, {220, 220});
  SceneParts::Gradient(badge, bottom, top, 110)->SetKind(engine::Shape::Kind::Circle);
  Caption(badge, glyph, 120, Color::white, false);
  badge->transform().SetLocalScale({0, 0});
  return badge;
}

}  // namespace

ChallengeInterPopupView* ChallengeInterPopupBuilder::Build(GameObject& popupLayer) {
  GameObject* root = SceneParts::Fill("ChallengeInterPopupView", &popupLayer);
  root->SetActive(false);
  Backdrop(root, 0.6f);
  GameObject* card = SceneParts::Centre("Card", root, {0, -40}, kCardSize);
  GameObject* shadow = SceneParts::Fill("Shadow", card);
  shadow->transform().SetAnchoredPosition({0, -16});
  SceneParts::Rounded(shadow, Color(0.f, 0.f, 0.f, 0.35f), 64);
  SceneParts::Gradient(SceneParts::Fill("Face", card), Color::FromRgb(0x2E2372), Color::FromRgb(0x6A4FD6), 64);

  auto* view = root->AddComponent<ChallengeInterPopupView>();
  // Both logos are made at the same place, and the view scales up the one that belongs to the run.
  view->challengeLogo = Badge(card, "ChallengeLogo", Color::FromRgb(0xFF7B3A), Color::FromRgb(0xFFC24B), "\u2600");
  view->expLogo = Badge(card, "ExpeditionLogo", Color::FromRgb(0x1E88C9), Color::FromRgb(0x6FD1F5), "\u2691");

  view->titleText = Caption(SceneParts::Centre("Title", card, {0, 420}, {860, 100}), "", 66, Color::white);
  GameObject* starsRow = SceneParts::Centre("Stars", card, {0, 270}, {860, 130});
  view->starsAlpha = starsRow->AddComponent<engine::CanvasGroup>();
  // The two lists run in step: entry i of stars is the lit star inside entry i of startContainers.
  // StarRow's own positions use the same gap of 6 as the layout group that then takes over the
  // row.
  StarRow(starsRow, {0, 0}, kStarSlots, 110, 6, &view->startContainers, &view->stars);
  // A run shows only its own games' slots: the row closes up around them in the middle.
  SceneParts::KeepSizes(starsRow->AddComponent<engine::HorizontalLayoutGroup>(), engine::TextAnchor::MiddleCenter, 6);
  view->winText = Caption(SceneParts::Centre("WinText", card, {0, 130}, {860, 100}), "", 70, kGold);
  view->explanationText = Caption(SceneParts::Centre("Explanation", card, {0, 10}, {780, 130}), "", 42,
                                  Color(1.f, 1.f, 1.f, 0.9f), false);
  view->watchText = Localised(SceneParts::Centre("WatchText", card, {0, -130}, {800, 80}), TextNames::challengeInfo1,
                              46, Color::white);

  engine::Text* next = nullptr;
  view->nextButton = Choice(card, "NextButton", kButtonsY, Color::FromRgb(0x1E9E55), Color::FromRgb(0x5FDB8C),
                            TextNames::PlayText, &next, view->nextButtonAlpha);
  view->nextText = next;
  engine::Text* watch = nullptr;
  view->watchAdsButton = Choice(card, "WatchAdsButton", kButtonsY, Color::FromRgb(0xE5670E), Color::FromRgb(0xFFAA3B),
                                TextNames::WatchText, &watch, view->watchAdsButtonAlpha);
  // Moves the caption right to make room for the video mark at -170, inside the pill's left end at
  // -280.
  watch->transform().SetAnchoredPosition({40, 0});
  EconomyPopupParts::VideoMark(&view->watchAdsButton->gameObject(), {-170, 0}, Color::FromRgb(0xE5670E));
  // The same button exists once per row, so that the way to the expeditions can stand in the upper
  // place or below another button. Both need the same handling in the view.
  view->expeditionsButton1 = Choice(card, "ExpeditionsButton1", kButtonsY, Color::FromRgb(0x1769AA),
                                    Color::FromRgb(0x4FB3F0), TextNames::challengepopup2, nullptr,
                                    view->expeditionsButton1Alpha);
  view->expeditionsButton2 = Choice(card, "ExpeditionsButton2", kLowerButtonsY, Color::FromRgb(0x1769AA),
                                    Color::FromRgb(0x4FB3F0), TextNames::challengepopup2, nullptr,
                                    view->expeditionsButton2Alpha);
  // Shares the lower place with ExpeditionsButton2, so these two exclude each other.
  view->mainMenuButton = Choice(card, "MainMenuButton", kLowerButtonsY, Color::FromRgb(0x6B6890),
                                Color::FromRgb(0x9C99C2), TextNames::challengepopup3, nullptr,
                                view->mainMenuButtonAlpha);
  return view;
}
