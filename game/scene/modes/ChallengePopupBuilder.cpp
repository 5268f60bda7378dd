/*
 * Builds the challenge hub as a tree of scene objects and hands the pieces to the components that
 * run it. Build lays out the title, the daily card and the expedition area below the menu's
 * header, then gives the view their transforms and canvas groups. BuildCarousel makes the paged
 * strip with its two arrows and asks BuildCard for a hidden card to use as the template. BuildCard
 * also serves callers that want a card without buttons. Names, prices and counts start empty or
 * with sample values, to be filled through the text pointers stored in the components.
 */
#include "game/scene/modes/ChallengePopupBuilder.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shape.h"
#include "game/core/HorizontalScrollSnapExt.h"
#include "game/modes/ChallengePopupView.h"
#include "game/modes/DailyChallengeBox.h"
#include "game/modes/Expedition.h"
#include "game/modes/ExpeditionBox.h"
#include "game/modes/ExpeditionCarousel.h"
#include "game/scene/SceneParts.h"
#include "game/scene/modes/ChallengeParts.h"
#include "game/ui/LocationThumb.h"

#include <algorithm>
#include <string>
#include <tuple>

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace ChallengeParts;

namespace {

constexpr Vector2 kDailySize{980, 520};
// The 860 units of height hold a 90 header and a 760 page with 10 to spare. A page is as wide as
// the carousel's window, so one page fills it, and the 760-wide card leaves 120 free on each side.
constexpr Vector2 kExpeditionSize{1000, 860};
constexpr Vector2 kPageSize{1000, 760};
constexpr Vector2 kCardSize{760, 740};
constexpr float kTopFree = 230;  // the menu's header with the gold stays in sight

// A stretched object moved down to leave `top` units free above it.
void InsetTop(GameObject* object, float top) {
  // Works for an object stretched to its parent with a centred pivot. With top = 230 the height
  // shrinks by 230, which pulls both edges in by 115; moving down by 115 then puts the upper edge
  // 230 below the parent's and the lower edge back where it was.
  object->transform().SetSizeDelta({0, -top});
  object->transform().SetAnchoredPosition({0, -top / 2});
}

// Two pairs of objects share one place on the card: the day and night backgrounds, and the
// NotPlayed and Played rows. One of each pair starts switched off, and the box gets both so that
// it can swap them.
DailyChallengeBox* BuildDailyCard(GameObject* area) {
  auto* box = area->AddComponent<DailyChallengeBox>();
  GameObject* shadow = SceneParts::Fill("Shadow", area);
  shadow->transform().SetAnchoredPosition({0, -14});
  SceneParts::Rounded(shadow, Color(0.f, 0.f, 0.f, 0.3f), 56);
  GameObject* day = SceneParts::Fill("DayBg", area);
  SceneParts::Gradient(day, Color::FromRgb(0xFF7B3A), Color::FromRgb(0xFFC24B), 56);
  GameObject* night = SceneParts::Fill("NightBg", area);
  SceneParts::Gradient(night, Color::FromRgb(0x3A2C8C), Color::FromRgb(0x6F56D8), 56);
  night->SetActive(false);
  box->dayBg = day;
  box->nightBg = night;

  GameObject* name = SceneParts::Centre("ChallengeName", area, {0, 190}, {900, 84});
  box->challengeName = Caption(name, "", 62, Color::white);
  GameObject* timer = SceneParts::Centre("Timer", area, {0, 110}, {380, 66});
  SceneParts::Rounded(timer, Color::FromRgb(0x2E2372), 33);
  box->timerTexts.emplace_back(Caption(SceneParts::Centre("TimerText", timer, {0, 0}, {320, 60}), "00:00:00", 44,
                                       Color::white));

  GameObject* wins = SceneParts::Centre("WinsText", area, {-330, 10}, {240, 70});
  box->winsText = Caption(wins, "", 46, Color::white);
  std::vector<engine::Ref<GameObject>> slots;
  // The box keeps the lit stars alone. The empty slots stay on the card as a fixed background, so
  // their list is dropped when the function ends.
  StarRow(area, {-40, 10}, 3, 96, 20, &slots, &box->stars);
  GameObject* reward = SceneParts::Centre("Reward", area, {320, 10}, {230, 84});
  SceneParts::Rounded(reward, Color(1.f, 1.f, 1.f, 0.9f), 42);
  Coin(reward, {-66, 0}, 64);
  box->gemCountText = Caption(SceneParts::Centre("GemCountText", reward, {30, 0}, {140, 70}), "+100", 46, kInk);

  GameObject* notPlayed = SceneParts::Centre("NotPlayed", area, {0, -160}, {900, 160});
  engine::Text* playLabel = nullptr;
  box->playButton = Pill(notPlayed, "PlayButton", {0, 0}, {460, 136}, Color::FromRgb(0x1E9E55),
                         Color::FromRgb(0x5FDB8C), &playLabel, 62);
  box->playButtonText = playLabel;
  box->notPlayed = notPlayed;

  // Sits at the same height as NotPlayed, so the two must not be shown together.
  GameObject* played = SceneParts::Centre("Played", area, {0, -160}, {900, 180});
  GameObject* done = SceneParts::Centre("WonMark", played, {-300, 30}, {90, 90});
  SceneParts::Rounded(done, Color::FromRgb(0x2BB673), 45)->SetKind(engine::Shape::Kind::Circle);
  Caption(done, "\u2713", 60, Color::white);
  Localised(SceneParts::Centre("WonText", played, {60, 30}, {560, 80}), TextNames::multitext38, 52, Color::white);
  // The bar spans x from -380 to 260 and the count beside it from 270 to 430, which leaves 10
  // between them. Widening the bar means moving the count too.
  box->progressAnimator = ProgressBar(played, {-60, -50}, {640, 46});
  box->progressText = Caption(SceneParts::Centre("ProgressText", played, {350, -50}, {160, 60}), "0/40", 44,
                              Color::white);
  played->SetActive(false);
  box->played = played;
  return box;
}

ExpeditionCarousel* BuildCarousel(GameObject* area) {
  // The area's upper edge is at 430 and its header takes 90. A 760-high window centred at -40
  // reaches up to 340, exactly where the header ends.
  GameObject* view = SceneParts::Centre("Carousel", area, {0, -40}, {kExpeditionSize.x, kPageSize.y});
  view->AddComponent<engine::Image>()->SetColor(Color(1, 1, 1, 0));
  view->AddComponent<engine::RectMask2D>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->SetVertical(false);
  scroll->SetDecelerationRate(0.135f);
  // The strip that scrolls inside the window: the scroll rect moves it, and the carousel gets the
  // same transform both as its list and as its content.
  GameObject* pages = SceneParts::Fill("Pages", view);
  scroll->SetContent(&pages->transform());
  auto* snap = view->AddComponent<HorizontalScrollSnapExt>();
  snap->pageStep = 1.0f;
  snap->transitionSpeed = 9.0f;
  snap->maskArea = &view->transform();
  auto* carousel = view->AddComponent<ExpeditionCarousel>();
  carousel->scrollSnap = snap;
  carousel->listTransform = &pages->transform();
  carousel->content = &pages->transform();
  // Hangs under the area and not under Pages, so the template is never one of the pages itself.
  // BuildCard returns it switched off, which keeps it out of sight.
  carousel->expeditionTemplate = ChallengePopupBuilder::BuildCard(*area, "ExpeditionTemplate", true);

  // Each arrow is centred on the window's height and reaches x = 497 of the area's 500. The name
  // is a plain character pointer here, so it is turned into a string below to compare its text and
  // not its address when choosing the field.
  for (const auto& [name, x, glyph] : {std::tuple{"PrevButton", -455.f, "\u2039"}, std::tuple{"NextButton", 455.f, "\u203A"}}) {
    engine::Text* arrow = nullptr;
    engine::Button* button = Pill(area, name, {x, -40}, {84, 84}, Color(1, 1, 1, 0.75f), Color(1, 1, 1, 0.95f), &arrow, 70);
    // Pill gives its caption in white, which would be lost on these almost white buttons.
    arrow->SetColor(kInk);
    arrow->SetText(glyph);
    (std::string(name) == "NextButton" ? carousel->nextButton : carousel->prevButton) = button;
  }
  // The handlers hold this reference and test it on every tap, so they do nothing once it yields
  // no carousel.
  engine::Ref<ExpeditionCarousel> self(carousel);
  carousel->nextButton->onClick().Add([self] {
    // Stops at the last page: with 4 expeditions and page 3 showing, min(4, 3) stays at 3. The
    // size is cast to int because std::min needs both arguments of one type.
    if (ExpeditionCarousel* c = self.Get()) c->ToPage(std::min(c->currenPage + 1, static_cast<int>(c->expeditions.size()) - 1), false);
  });
  // Stops at the first page: from page 0, max(-1, 0) gives 0 again.
  carousel->prevButton->onClick().Add([self] {
    if (ExpeditionCarousel* c = self.Get()) c->ToPage(std::max(c->currenPage - 1, 0), false);
  });
  return carousel;
}

}  // namespace

// The page and the Container inside it are switched off separately, so turning on the page alone
// shows nothing yet. Without buttons the function returns early and leaves the play button, its
// text, the price fields and the completed button unset; code that handles such a card must allow
// for that.
Expedition* ChallengePopupBuilder::BuildCard(GameObject& parent, const std::string& name, bool withButtons) {
  GameObject* page = SceneParts::Centre(name, &parent, {0, 0}, kPageSize);
  page->SetActive(false);
  auto* card = page->AddComponent<Expedition>();
  GameObject* content = SceneParts::Centre("Container", page, {0, 0}, kCardSize);
  content->SetActive(false);
  card->container = content;
  GameObject* shadow = SceneParts::Fill("Shadow", content);
  shadow->transform().SetAnchoredPosition({0, -14});
  SceneParts::Rounded(shadow, Color(0.f, 0.f, 0.f, 0.3f), 56);
  SceneParts::Rounded(SceneParts::Fill("Face", content), Color::FromRgb(0xFFFDF9), 56);

  // The width leaves the same 28 at the sides as above. The frame ends at y = -18, and the title's
  // box starts at -2 - 38 + 38 = -2, so text and picture areas are tuned to each other: a taller
  // frame would run into the title.
  GameObject* frame = SceneParts::Top("ThumbFrame", content, 28, {kCardSize.x - 56, 360});
  SceneParts::Gradient(frame, Color::FromRgb(0x2D8CC4), Color::FromRgb(0x8ED3F0), 40);
  GameObject* pictureObject = SceneParts::Fill("Thumb", frame, 8);
  // Clear until the place's picture is there, so the frame's sky shows; it takes the tap that opens
  // the picture full screen.
  auto* picture = pictureObject->AddComponent<engine::RawImage>();
  picture->SetColor(Color(1.f, 1.f, 1.f, 0.f));
  auto* thumb = pictureObject->AddComponent<LocationThumb>();
  thumb->image = picture;
  thumb->button = pictureObject->AddComponent<engine::Button>();
  card->thumb = thumb;

  card->title = Caption(SceneParts::Centre("Title", content, {0, -40}, {700, 76}), "", 54, kInk);
  card->subtitle = Caption(SceneParts::Centre("Subtitle", content, {0, -100}, {700, 52}), "", 38,
                           Color::FromRgb(0x8A87A8), false);
  // Difficulty: up to three lights; games: up to seven stars.
  for (int i = 0; i < 3; ++i) {
    // Lights stand 44 apart, at -300, -256 and -212, so the last one ends at -194. The row of
    // seven stars, 454 wide around 70, starts at -157; a fourth light would run into it.
    GameObject* slot = SceneParts::Centre("Difficulty" + std::to_string(i), content, {-300.f + 44.f * i, -168}, {36, 36});
    SceneParts::Rounded(slot, Color(0.f, 0.f, 0.f, 0.12f), 18)->SetKind(engine::Shape::Kind::Circle);
    GameObject* light = SceneParts::Fill("Light", slot);
    SceneParts::Rounded(light, Color::FromRgb(0xFF5E5B), 18)->SetKind(engine::Shape::Kind::Circle);
    card->difficultyLight.emplace_back(light);
  }
  std::vector<engine::Ref<GameObject>> slots, lit;
  StarRow(content, {70, -168}, 7, 58, 8, &slots, &lit);
  // The face of this card is almost white, so the empty slots get a faint dark tint to stay
  // visible. A slot without a text component is left as it is.
  for (auto& slot : slots)
    if (auto* glyph = slot->GetComponent<engine::Text>()) glyph->SetColor(Color(0.24f, 0.23f, 0.36f, 0.2f));
  card->stars = slots;
  card->starLight = lit;

  if (!withButtons) return card;
  engine::Text* playLabel = nullptr;
  card->playButton = Pill(content, "PlayButton", {0, -270}, {520, 124}, Color::FromRgb(0x1E9E55),
                          Color::FromRgb(0x5FDB8C), &playLabel, 56);
  // Makes room for the price chip, which covers x from 25 to 235 on a button that ends at 260.
  playLabel->transform().SetAnchoredPosition({-90, 0});
  card->playText = playLabel;
  // A child of the play button, so the price disappears with it when the button is switched off.
  GameObject* price = SceneParts::Centre("Price", &card->playButton->gameObject(), {130, 0}, {210, 84});
  SceneParts::Rounded(price, Color::FromRgb(0x16804A), 42);
  Coin(price, {-62, 0}, 58);
  card->priceText = Caption(SceneParts::Centre("PriceText", price, {26, 0}, {170, 70}), "", 42, Color::white);
  card->priceObjects.emplace_back(price);

  engine::Text* doneLabel = nullptr;
  // Takes the same place and size as the play button, so it starts hidden and the two are meant to
  // be swapped.
  card->completedButton = Pill(content, "CompletedButton", {0, -270}, {520, 124}, Color::FromRgb(0xC98A12),
                               Color::FromRgb(0xFFC83D), &doneLabel, 52);
  // This caption follows the language by itself, while the play caption is handed to the card as a
  // plain text to set.
  Localised(&doneLabel->gameObject(), TextNames::CompletedText, 52, Color::white);
  card->completedButton->gameObject().SetActive(false);
  return card;
}

ChallengePopupView* ChallengePopupBuilder::Build(GameObject& popupLayer) {
  GameObject* root = SceneParts::Fill("ChallengePopupView", &popupLayer);
  root->SetActive(false);
  GameObject* shade = Backdrop(root, 0.72f);
  InsetTop(shade, kTopFree);

  GameObject* content = SceneParts::Fill("Content", root);
  // Inset by the same amount as the shade, so the distances from the top used below are counted
  // from under the menu's header.
  InsetTop(content, kTopFree);
  GameObject* titleObject = SceneParts::Top("Title", content, 30, {760, 120});
  engine::Text* title = Localised(titleObject, TextNames::challengepopup1, 84, Color::white);

  GameObject* daily = SceneParts::Top("Daily", content, 180, kDailySize);
  daily->AddComponent<engine::CanvasGroup>();
  BuildDailyCard(daily);

  // Starts at 180 + 520 + 40 = 740, that is 40 below the daily card, and follows it if the daily
  // card's height changes.
  GameObject* expeditions = SceneParts::Top("Expeditions", content, 180 + kDailySize.y + 40, kExpeditionSize);
  auto* expGroup = expeditions->AddComponent<engine::CanvasGroup>();
  Localised(SceneParts::Top("Header", expeditions, 0, {700, 90}), TextNames::challengepopup2, 64, Color::white);
  GameObject* count = SceneParts::Top("ProgressChip", expeditions, 10, {170, 70}, 380);
  SceneParts::Rounded(count, Color::FromRgb(0x4A3FA0), 35);
  ExpeditionCarousel* carousel = BuildCarousel(expeditions);
  carousel->progressText = Caption(count, "0/100", 40, Color::white);
  expeditions->AddComponent<ExpeditionBox>()->exp = carousel;

  auto* view = root->AddComponent<ChallengePopupView>();
  view->content = &content->transform();
  view->container1 = &daily->transform();
  view->container2 = &expeditions->transform();
  view->text = title;
  // Mind the numbering: canvas2 is the group of the daily card, which is container1. The group of
  // container2 goes to expCanvas.
  view->canvas2 = daily->GetComponent<engine::CanvasGroup>();
  view->expCanvas = expGroup;
  // A tap on the dimmed edge and the round close button both lead back.
  engine::Ref<ChallengePopupView> self(view);
  // Spans x from 385 to 495, just clear of the title's box, which ends at 380.
  GameObject* close = SceneParts::Top("CloseButton", content, 34, {110, 110}, 440);
  auto* face = SceneParts::Rounded(close, Color::FromRgb(0xFF7A8A), 55, true);
  face->SetKind(engine::Shape::Kind::Circle);
  Caption(SceneParts::Fill("Label", close), "X", 56, Color::white);
  auto* button = close->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  button->onClick().Add([self] {
    if (ChallengePopupView* hub = self.Get()) hub->OnBackClick();
  });
  return view;
}
