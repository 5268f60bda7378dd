#pragma once
// The grammar quiz on the gameplay screen: the current level's question with its two answers in
// random order, the buttons nudged in turn until one is pressed, then the player's totals of right
// and wrong answers and a continue button on to the level-complete popup. Main thread only.
#include <optional>

#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/BrindleSingleton.h"
#include "game/gameplay/IGameElement.h"
#include "game/modes/GrammarQuestion.h"

class GrammarQuestionManager : public BrindleSingleton<GrammarQuestionManager>, public IGameElement {
 public:
  GrammarQuestionManager() = default;
  GrammarQuestionManager(const GrammarQuestionManager&) = default;

  // Scene data.
  engine::Ref<engine::GameObject> questionContainer, resultContainer, quizBox, questionTextContainer;
  engine::Ref<engine::Text> questionText;
  engine::Ref<engine::Button> button1, button2;
  engine::Ref<engine::GameObject> result1, result2, result3;
  engine::Ref<engine::Button> continueButton;
  engine::Ref<engine::Text> correctCountText, wrongCountText;
  engine::Color normalColor = engine::Color::white;
  engine::Color correctColor = engine::Color::FromRgb(0x2ECC71);
  engine::Color wrongColor = engine::Color::FromRgb(0xE5484D);

  std::optional<GrammarQuestion> question;
  engine::Ref<engine::Button> correctButton, wrongButton;
  bool start = false;
  float targetScale = 1.f;

  static constexpr engine::Color kAnswerTextColor{114.f / 255.f, 53.f / 255.f, 158.f / 255.f, 1.f};

  // Nothing: the quiz has no broker.
  void Initialize(GameBroker*) override {}
  engine::GameObject& ObjectSelf() override { return gameObject(); }
  // Shows the current level's question; false when the level has none.
  bool Draw();
  void Answer(bool isCorrect);
  void Continue();

 protected:
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleSingleton::VisitRefs(v);
    v(questionContainer, resultContainer, quizBox, questionTextContainer, questionText, button1, button2, result1,
      result2, result3, continueButton, correctCountText, wrongCountText, correctButton, wrongButton);
  }

 private:
  engine::Routine Attention();
  engine::Routine ResultRoutine();
  void SetAnswer(engine::Button* button, const std::string& answer, bool isCorrect);
  engine::RoutineHandle attention;
};
