#pragma once
// Scene data of the grammar quiz: the quiz card on the gameplay screen (the sentence, the two answer
// buttons, the totals of right and wrong answers, the continue button) and the quiz's panel of the
// level-complete popup.
#include "engine/scene/GameObject.h"
#include "game/gameplay/ui/LevelCompleteView.h"
#include "game/modes/GrammarQuestionManager.h"
#include "game/modes/QuizCompleteView.h"

class GrammarQuizBuilder {
 public:
  static GrammarQuestionManager* Build(engine::GameObject* safeArea);
  static QuizCompleteView* BuildPanel(LevelCompleteView& popup);
};
