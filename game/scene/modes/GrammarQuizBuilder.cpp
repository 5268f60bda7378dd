/*
 * Builds the grammar quiz and the panel that its level-complete popup shows. Build makes a shaded
 * box with one card, on which the question and the results lie as two overlapping containers, and
 * wires them into the manager placed on the box. The small helpers make the answer buttons and the
 * counters. BuildPanel is separate: it adds a panel to an existing popup and registers it there
 * for the quiz mode.
 */
#include "game/scene/modes/GrammarQuizBuilder.h"

#include "engine/ui/Button.h"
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

// Anchor points as fractions of the parent. Offsets are counted from them to the centre of the
// object, so under kTop a negative y goes down from the upper edge.
const Vector2 kCentre{0.5f, 0.5f};
const Vector2 kTop{0.5f, 1.f};
const Color kPurple = Color::FromRgb(0x7B5CD6);

// For backgrounds: it takes no touches, so a press goes through to whatever lies behind.
engine::Shape* Round(GameObject* object, Color color, float radius) {
  auto* shape = object->AddComponent<engine::Shape>();
  shape->SetColor(color);
  shape->SetCornerRadius(radius);
  shape->SetRaycastTarget(false);
  return shape;
}

// The caption starts empty and only the button is returned, so its text has to be reached through
// the button's Label child.
engine::Button* AnswerButton(const char* name, GameObject* parent, Vector2 offset) {
  GameObject* object = Box(name, parent, kCentre, offset, {720, 150});
  auto* face = object->AddComponent<engine::Shape>();
  // The same white that the manager gets as normalColor, so a fresh button looks like one that has
  // been reset.
  face->SetColor(Color::white);
  face->SetCornerRadius(75);
  auto* button = object->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  GameObject* label = SceneShapes::Stretched("Label", object, 20);
  SceneWidgets::Label(label, "", 60, Color::FromRgb(0x72359E), true);
  return button;
}

// A round mark with a count beside it: a tick for the right answers, a cross for the wrong ones.
GameObject* Count(const char* name, GameObject* parent, Vector2 offset, Color color, bool tick, engine::Text** text) {
  // The pill's colour below is 15 % of the mark's colour over white, worked out per channel as 1 -
  // 0.15 * (1 - c). The green mark's red channel of 0.137 becomes 0.871, a pale tint that needs no
  // transparency.
  GameObject* object = Box(name, parent, kCentre, offset, {300, 150});
  // Opaque: a see-through pill shows the seam of its two round ends.
  Round(object, Color(1.f - 0.15f * (1.f - color.r), 1.f - 0.15f * (1.f - color.g), 1.f - 0.15f * (1.f - color.b), 1.f), 70);
  // Anchored to the pill's left edge: the mark covers 20 to 130 and the number 135 to 285 of the
  // 300 units.
  GameObject* mark = Box("Mark", object, {0.f, 0.5f}, {75, 0}, {110, 110});
  auto* disc = mark->AddComponent<engine::Shape>();
  disc->SetKind(engine::Shape::Kind::Circle);
  disc->SetColor(color);
  disc->SetRaycastTarget(false);
  GameObject* glyph = SceneShapes::Stretched("Glyph", mark);
  SceneWidgets::Label(glyph, tick ? "\u2713" : "\u2715", 64, Color::white, true);
  GameObject* number = Box("Count", object, {0.f, 0.5f}, {210, 0}, {150, 120});
  *text = SceneWidgets::Label(number, "0", 76, color, true);
  return object;
}

}  // namespace

GrammarQuestionManager* GrammarQuizBuilder::Build(GameObject* safeArea) {
  // The quiz box covers the playing area with a shade; its card holds the question.
  GameObject* box = SceneShapes::Stretched("QuizBox", safeArea);
  auto* shade = box->AddComponent<engine::Shape>();
  shade->SetColor(Color(0.05f, 0.04f, 0.12f, 0.55f));
  GameObject* card = Box("Card", box, kCentre, {0, -20}, {960, 1180});
  SceneWidgets::Card(card, Color::FromRgb(0xFFF8EC), 64, 14, 0.3f);
  GameObject* ribbon = Box("Ribbon", card, kTop, {0, -80}, {520, 130});
  SceneWidgets::Card(ribbon, kPurple, 65, 8, 0.3f);
  GameObject* mark = SceneShapes::Stretched("Mark", ribbon);
  SceneWidgets::Label(mark, "?", 92, Color::white, true);

  // Questions and results both stretch over the whole card, so the results are switched off at the
  // end and the two are swapped, never shown together.
  GameObject* questions = SceneShapes::Stretched("QuestionContainer", card);
  GameObject* textContainer = Box("QuestionTextContainer", questions, kTop, {0, -380}, {860, 360});
  Round(textContainer, Color::FromRgb(0xEDE6FF), 48);
  GameObject* sentence = SceneShapes::Stretched("QuestionText", textContainer, 40);
  engine::Text* questionText = SceneWidgets::Label(sentence, "", 64, PopupParts::kInk, true);
  engine::Button* first = AnswerButton("Answer1", questions, {0, -150});
  engine::Button* second = AnswerButton("Answer2", questions, {0, -340});

  GameObject* results = SceneShapes::Stretched("ResultContainer", card);
  // Filled in by Count through its last argument; the manager needs these texts as well as the
  // pills around them.
  engine::Text *right = nullptr, *wrong = nullptr;
  GameObject* result1 = Count("CorrectResult", results, {-180, -20}, Color::FromRgb(0x23A25B), true, &right);
  GameObject* result2 = Count("WrongResult", results, {180, -20}, Color::FromRgb(0xE5484D), false, &wrong);
  // The totals' heading: the quiz's own "Your score" in the running language.
  GameObject* result3 = Box("Logo", results, kTop, {0, -300}, {600, 200});
  // The English words are a first value; the component added to the same object names the text to
  // show in the running language.
  SceneWidgets::Label(result3, "Your score", 80, kPurple, true)
      ->gameObject()
      .AddComponent<LocalisedText>()
      ->textNames = TextNames::gqYourScore;
  engine::Button* next = SceneWidgets::PillButton("ContinueButton", results, 930, "Next", Color::FromRgb(0x23A25B),
                                                  Color::FromRgb(0x5FD98A), {560, 160});
  // The caption lies inside the finished button and is looked up by path. If that path is not
  // found, the button simply keeps its plain "Next".
  if (GameObject* label = next->gameObject().Find("Face/Label"))
    label->AddComponent<LocalisedText>()->textNames = TextNames::NextText;
  results->SetActive(false);

  // Sits on the box that it also holds as quizBox, so hiding the box switches off the manager's
  // own object too.
  auto* manager = box->AddComponent<GrammarQuestionManager>();
  manager->questionContainer = questions;
  manager->resultContainer = results;
  manager->quizBox = box;
  manager->questionTextContainer = textContainer;
  manager->questionText = questionText;
  manager->button1 = first;
  manager->button2 = second;
  manager->result1 = result1;
  manager->result2 = result2;
  manager->result3 = result3;
  manager->continueButton = next;
  manager->correctCountText = right;
  manager->wrongCountText = wrong;
  // Colours for the answer buttons. The wrong colour equals that of the wrong counter, while the
  // correct one is a lighter green than the right counter's.
  manager->normalColor = Color::white;
  manager->correctColor = Color::FromRgb(0x2ECC71);
  manager->wrongColor = Color::FromRgb(0xE5484D);
  box->SetActive(false);
  return manager;
}

// Needs a popup that already exists and changes it: the panel becomes its child and is entered in
// its list. There is no check for an earlier panel, so a second call would add another.
QuizCompleteView* GrammarQuizBuilder::BuildPanel(LevelCompleteView& popup) {
  GameObject* panelObject = SceneShapes::Stretched("QuizCompleteView", &popup.gameObject());
  panelObject->SetActive(false);
  GameObject* content = Box("Content", panelObject, kCentre, {0, 80}, {820, 560});
  // Starts at half size, as a card that pops in; nothing here scales it up.
  content->transform().SetLocalScale({0.5f, 0.5f});
  SceneWidgets::Card(content, Color::FromRgb(0xFFF8EC), 64, 14, 0.3f);
  GameObject* title = Box("Title", content, kCentre, {0, 60}, {760, 140});
  SceneWidgets::Label(title, "Congratulations!", 80, Color::FromRgb(0x72359E), true)
      ->gameObject()
      .AddComponent<LocalisedText>()
      ->textNames = TextNames::CongratulationsText;
  GameObject* subtitle = Box("Subtitle", content, kCentre, {0, -90}, {760, 100});
  SceneWidgets::Label(subtitle, "Completed", 54, PopupParts::kMuted, true)
      ->gameObject()
      .AddComponent<LocalisedText>()
      ->textNames = TextNames::CompletedText;
  auto* panel = panelObject->AddComponent<QuizCompleteView>();
  // The list is keyed by game mode and works with the ICompleteView interface, so the panel is
  // cast to that base before it is stored.
  popup.modePanels.emplace_back(GameMode::GrammarQuiz, static_cast<ICompleteView*>(panel));
  return panel;
}
