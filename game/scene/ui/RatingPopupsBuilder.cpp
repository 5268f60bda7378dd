/*
 * Builds the rating question and the feedback form on the shared account popup card and returns
 * each view with its references set. Both methods let AccountPopupParts make the root, backdrop
 * and header, place their own parts by distance from the card's top, and use Action for the
 * buttons. The parts do not flow, so moving one means checking those below it against the card's
 * height. No click handlers are attached here; the views receive the buttons.
 */
#include "game/scene/ui/RatingPopupsBuilder.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Shape.h"
#include "game/localisation/LocalisedText.h"
#include "game/scene/PopupParts.h"
#include "game/scene/SceneParts.h"
#include "game/scene/services/AccountPopupParts.h"
#include "game/ui/AskRatingView.h"
#include "game/ui/FeedbackView.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

const Color kField = Color::FromRgb(0xF2EEFF);
const Color kStar = Color::FromRgb(0xFFC533);

engine::Button* Action(GameObject* content, const char* name, float top, float x, float width, TextNames caption,
                       Color bottom, Color upper) {
  engine::Text* label = nullptr;
  // GreenButton hands the caption's text back through label, which is used below to attach the
  // localised caption.
  engine::Button* button = PopupParts::GreenButton(content, name, top, Vector2{width, 140}, &label, bottom, upper);
  // Setting the position replaces both coordinates, so the top distance is given again, negated
  // because y grows upwards.
  button->transform().SetAnchoredPosition(Vector2{x, -top});
  label->gameObject().AddComponent<LocalisedText>()->textNames = caption;
  return button;
}

}  // namespace

AskRatingView* RatingPopupsBuilder::BuildAskRating(GameObject& popupsRoot) {
  const AccountPopupParts::Card card =
      AccountPopupParts::Build("AskRatingView", popupsRoot, Vector2{880, 900}, TextNames::RateUs1Text);
  GameObject* content = card.content;
  // The five stars are a single text, not separate buttons, so they are decoration and take no
  // rating.
  SceneParts::Label(SceneParts::Top("Stars", content, 235, Vector2{700, 150}), "\u2605\u2605\u2605\u2605\u2605", 120,
                    kStar, engine::TextAnchor::MiddleCenter, true);
  GameObject* question = SceneParts::Top("Question", content, 410, Vector2{760, 190});
  AccountPopupParts::LocalisedLabel(question, TextNames::VeryHappyText, 60, PopupParts::kInk, true);

  auto* popup = card.root->AddComponent<AskRatingView>();
  // The buttons are 340 wide and centred at 190 and -190, so they span 20 to 360 and -360 to -20.
  // That leaves 40 between them and 80 to each side of the 880 card.
  popup->yesButton = Action(content, "YesButton", 660, 190, 340, TextNames::YesText2, Color::FromRgb(0x23A25B),
                            Color::FromRgb(0x5FD98A));
  popup->noButton = Action(content, "NoButton", 660, -190, 340, TextNames::NoText2, Color::FromRgb(0x9A97B4),
                           Color::FromRgb(0xBDBAD3));
  popup->closeButton = AccountPopupParts::CloseButton(*content);
  popup->bgButton = card.backdrop;
  return popup;
}

FeedbackView* RatingPopupsBuilder::BuildFeedback(GameObject& popupsRoot) {
  // The header's title is the first part of a two-part text, set by the popup itself.
  const AccountPopupParts::Card card =
      AccountPopupParts::Build("FeedbackView", popupsRoot, Vector2{900, 1080}, TextNames::RateNegative1Text);
  GameObject* content = card.content;
  // Depends on the names the shared card gives its header and title; renaming either there breaks
  // this lookup.
  GameObject* titleObject = content->Find("Header")->Find("Title");
  // Switched off so that the localisation component does not write its own text over the one the
  // popup sets.
  titleObject->GetComponent<LocalisedText>()->SetEnabled(false);
  auto* title = titleObject->GetComponent<engine::Text>();
  title->SetFontSize(58);

  GameObject* subtitleObject = SceneParts::Top("Subtitle", content, 220, Vector2{780, 150});
  auto* subtitle = SceneParts::Label(subtitleObject, "", 46, PopupParts::kMuted, engine::TextAnchor::MiddleCenter, true);

  GameObject* fieldObject = SceneParts::Top("FeedbackField", content, 390, Vector2{780, 420});
  // The field's background is the touch target, so a tap anywhere on it, not just on the text, can
  // start the editing.
  auto* face = SceneParts::Rounded(fieldObject, kField, 40, true);
  auto* field = fieldObject->AddComponent<engine::InputField>();
  field->SetTargetGraphic(face);
  // Return adds a new line instead of ending the input.
  field->SetLineType(engine::InputField::LineType::MultiLineNewline);
  field->SetCharacterLimit(1000);
  // The placeholder and the typed text have the same inset, font size and upper left alignment, so
  // typing starts exactly where the hint stood.
  GameObject* placeholderObject = SceneParts::Fill("Placeholder", fieldObject, 36);
  auto* placeholder = AccountPopupParts::LocalisedLabel(placeholderObject, TextNames::RateNegative2Text, 46,
                                                         PopupParts::kMuted, false);
  placeholder->SetAlignment(engine::TextAnchor::UpperLeft);
  placeholder->SetFontStyle(engine::FontStyle::Italic);
  GameObject* typedObject = SceneParts::Fill("Text", fieldObject, 36);
  auto* typed = SceneParts::Label(typedObject, "", 46, PopupParts::kInk, engine::TextAnchor::UpperLeft, false);
  // What the player types is shown as typed: never read as markup.
  typed->SetSupportRichText(false);
  field->SetTextComponent(typed);
  field->SetPlaceholder(placeholder);

  auto* popup = card.root->AddComponent<FeedbackView>();
  popup->title = title;
  popup->subtitle = subtitle;
  popup->feedbackTextField = field;
  // Starts at 870, which is 60 below the field's end at 390 + 420 = 810, and ends at 1010 on a
  // card 1080 high.
  popup->sendButton = Action(content, "SendButton", 870, 0, 520, TextNames::SendText, Color::FromRgb(0x23A25B),
                             Color::FromRgb(0x5FD98A));
  // This popup has no close button, so besides sending, the backdrop is the one button it is
  // given.
  popup->bgButton = card.backdrop;
  return popup;
}
