/*
 * Runs the quiz from question to level-complete popup. Draw lays out the question and starts the
 * nudging; a press reaches Answer, which reports it and starts ResultRoutine; that shows the
 * totals and arms the continue button, and Continue closes the box and opens the popup. The flag
 * start is true while an answer is awaited: it keeps Attention looping and lets Answer accept a
 * press. Button callbacks hold a Ref to the manager and test it, so a click after its removal does
 * nothing.
 */
#include "game/modes/GrammarQuestionManager.h"

#include <exception>

#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/core/DescriptiveError.h"
#include "game/core/TweenShortcuts.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/gameplay/ui/LevelCompleteView.h"
#include "game/modes/GrammarService.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/ProgressItemType.h"
#include "game/storage/SKe.h"
#include "game/ui/MenuDisplayUtility.h"
#include "game/ui/ProgressItem.h"

namespace {

void Scale(const engine::Ref<engine::GameObject>& object, float value) {
  if (engine::GameObject* o = object.Get()) o->transform().SetLocalScale({value, value});
}

void ScaleTo(const engine::Ref<engine::GameObject>& object, float value, float seconds) {
  if (engine::GameObject* o = object.Get()) engine::Tweens::Scale(o->transform(), value, seconds);
}

// Gives null for a null button as well as for one without a text, so callers need a single test.
engine::Text* LabelOf(engine::Button* button) {
  return button ? button->gameObject().GetComponentInChildren<engine::Text>() : nullptr;
}

engine::Graphic* FaceOf(engine::Button* button) {
  return button ? button->gameObject().GetComponent<engine::Graphic>() : nullptr;
}

}  // namespace

bool GrammarQuestionManager::Draw() {
  question = GrammarService::GetQuestion();
  // No question for this level (another language, or a level without one): the caller goes back.
  if (!question) return false;
  Scale(questionContainer, targetScale);
  Scale(resultContainer, targetScale);
  // Continue leaves the box shrunk to 0 and inactive; without this reset a later question would
  // stay invisible.
  Scale(quizBox, 1.f);
  if (engine::GameObject* box = quizBox.Get()) box->SetActive(true);
  if (engine::GameObject* q = questionContainer.Get()) q->SetActive(true);
  if (engine::GameObject* r = resultContainer.Get()) r->SetActive(false);
  for (const auto& b : {button1, button2}) {
    if (engine::Button* button = b.Get()) {
      button->transform().SetLocalScale({0.f, 0.f});
      // Handlers from an earlier question must go, or one press would call Answer with the old
      // meaning of the button too.
      button->onClick().RemoveAll();
    }
  }
  Scale(questionTextContainer, 0.f);
  if (engine::Text* text = questionText.Get()) text->SetText(question->Question);
  // The draw decides which button holds the right answer; correctButton and wrongButton keep the
  // result so that Answer can find the pressed one.
  const bool rightFirst = random().Next(2) == 0;
  correctButton = rightFirst ? button1 : button2;
  wrongButton = rightFirst ? button2 : button1;
  SetAnswer(correctButton.Get(), question->CorrectAnswer, true);
  SetAnswer(wrongButton.Get(), question->WrongAnswer, false);
  for (const auto& b : {button1, button2})
    if (engine::Button* button = b.Get()) engine::Tweens::Scale(button->transform(), 1.f, 0.5f);
  ScaleTo(questionTextContainer, 1.f, 0.5f);
  start = true;
  // An earlier Attention may still be asleep in its two-second wait. As start is true again, it
  // would wake and carry on beside the new one, doubling the nudges.
  if (attention) StopRoutine(attention);
  attention = StartRoutine(Attention());
  return true;
}

void GrammarQuestionManager::SetAnswer(engine::Button* button, const std::string& answer, bool isCorrect) {
  if (!button) return;
  if (engine::Text* label = LabelOf(button)) {
    label->SetText(answer);
    label->SetColor(kAnswerTextColor);
  }
  // Answer tints the pressed button's face and label, so both colours are set afresh for the new
  // question.
  if (engine::Graphic* face = FaceOf(button)) face->SetColor(normalColor);
  engine::Ref<GrammarQuestionManager> self(this);
  button->onClick().Add([self, isCorrect] {
    if (GrammarQuestionManager* manager = self.Get()) manager->Answer(isCorrect);
  });
}

// The first wait matches the half second in which the buttons grow. Nudges then alternate: button1
// at 0.5 s, button2 at 2.5 s, button1 at 4.5 s. Once start is false, the loop ends at its next
// wake-up, up to two seconds later.
engine::Routine GrammarQuestionManager::Attention() {
  co_await engine::WaitForSeconds(0.5f);
  bool first = true;
  while (start) {
    if (engine::Button* button = (first ? button1 : button2).Get())
      engine::Tweens::PunchPosition(button->transform(), {0.f, 10.f}, 0.8f, 10, 1.f);
    first = !first;
    co_await engine::WaitForSeconds(2.f);
  }
}

void GrammarQuestionManager::Answer(bool isCorrect) {
  // Accepts one answer for each Draw: start is cleared below, so a further press returns here.
  if (!start || !question) return;
  ProgressItem::AddActed(ProgressItemType::GrammarQuiz, LSh::CurrentLevel());
  for (const auto& b : {button1, button2})
    if (engine::Button* button = b.Get()) button->onClick().RemoveAll();
  // The answer is reported before ResultRoutine reads the two totals from storage; keep this
  // order, so that a count made here is on show.
  GrammarService::QuestionAnswered(*question, isCorrect);
  // Just the pressed button is tinted; a wrong answer does not mark the right one.
  engine::Button* pressed = (isCorrect ? correctButton : wrongButton).Get();
  if (engine::Graphic* face = FaceOf(pressed)) engine::Tweens::ColorTo(*face, isCorrect ? correctColor : wrongColor, 0.6f);
  if (engine::Text* label = LabelOf(pressed)) engine::Tweens::ColorTo(*label, engine::Color::white, 0.6f);
  start = false;
  StartRoutine(ResultRoutine());
}

engine::Routine GrammarQuestionManager::ResultRoutine() {
  if (engine::Button* next = continueButton.Get()) {
    next->onClick().RemoveAll();
    engine::Ref<GrammarQuestionManager> self(this);
    next->onClick().Add([self] {
      if (GrammarQuestionManager* manager = self.Get()) manager->Continue();
    });
    // Armed already but scaled to 0, the button grows into view at the end of the routine.
    next->transform().SetLocalScale({0.f, 0.f});
  }
  for (const auto& r : {result1, result2, result3}) Scale(r, 0.f);
  if (engine::Text* text = correctCountText.Get()) text->SetText(std::to_string(LS::Get(SKe::CorrectQuestionCount)));
  if (engine::Text* text = wrongCountText.Get()) text->SetText(std::to_string(LS::Get(SKe::WrongQuestionCount)));
  // Leaves the 0.6 s tint of the pressed button time to finish before the question shrinks away.
  co_await engine::WaitForSeconds(1.f);
  if (engine::GameObject* container = questionTextContainer.Get()) {
    engine::Ref<engine::GameObject> questions(questionContainer);
    engine::Tweens::Scale(container->transform(), 0.f, 0.3f)->OnComplete([questions] {
      if (engine::GameObject* q = questions.Get()) q->SetActive(false);
    });
  }
  for (const auto& b : {button1, button2})
    if (engine::Button* button = b.Get()) engine::Tweens::Scale(button->transform(), 0.f, 0.3f);
  // The results are still at scale 0, so switching their container on shows none of them until the
  // question has gone 0.3 s later.
  if (engine::GameObject* r = resultContainer.Get()) r->SetActive(true);
  co_await engine::WaitForSeconds(0.3f);
  for (const auto& r : {result1, result2, result3}) ScaleTo(r, 1.f, 0.5f);
  if (engine::Button* next = continueButton.Get()) engine::Tweens::Scale(next->transform(), 1.f, 0.5f);
}

void GrammarQuestionManager::Continue() {
  // The box takes 0.3 s to shrink; without this, a second press in that time would open the popup
  // twice.
  if (engine::Button* next = continueButton.Get()) next->onClick().RemoveAll();
  // Captures nothing, so it can run at the end of the tween whether or not the manager still
  // exists. Closing the popups comes first, or it could close the one opened last.
  auto open = [] {
    GameplayNavigation::CloseAllPopups();
    MenuDisplayUtility::LevelFinished(false);
    LevelCompleteView::Open();
  };
  engine::GameObject* box = quizBox.Get();
  if (!box) {
    open();
    return;
  }
  engine::Ref<engine::GameObject> boxRef(box);
  engine::Tweens::Scale(box->transform(), 0.f, 0.3f)->OnComplete([boxRef, open] {
    if (engine::GameObject* b = boxRef.Get()) b->SetActive(false);
    open();
  });
}

void GrammarQuestionManager::OnDisable() {
  // Ends Attention's loop and makes Answer ignore presses until the next Draw.
  start = false;
  if (engine::GameObject* box = quizBox.Get()) box->SetActive(false);
  BrindleSingleton::OnDisable();
}
