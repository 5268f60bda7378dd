// The grammar quiz on the game's own gameplay screen and its question set.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/MainThreadQueue.h"
#include "game/gameplay/GameplayScene_test.h"
#include "game/gameplay/ui/LevelCompleteView.h"
#include "game/modes/GrammarQuestionManager.h"
#include "game/modes/GrammarService.h"
#include "game/modes/QuizCompleteView.h"
#include "game/storage/LS.h"
#include "game/ui/SplashView.h"
#include "game/storage/SKe.h"
#include "game/ui/ProgressItem.h"

namespace {

// Shares the gameplay scene fixture and adds one way into the quiz.
class GrammarQuizTest : public ::testing::Test, public GameplaySceneFixture {
 protected:
  // The level and the game mode are set before navigating, so that the screen finds both when it
  // opens. The result may be null, which the tests check before using it.
  GrammarQuestionManager* Open(int level) {
    SplashView::Instant = true;  // no new-location sequence before the screen
    LS::Set(SKe::Level, level);
    Bootstrap::GameMode = GameMode::GrammarQuiz;
    navigation->ToScreen<GameplayView>();
    app.Step(3);
    return engine::FindObjectOfType<GrammarQuestionManager>(true);
  }
};

TEST_F(GrammarQuizTest, TheLevelsQuestionIsAnsweredOnceAndTheQuizGoesOnToItsPanelAndTheMenu) {
  GrammarQuestionManager* quiz = Open(3);
  ASSERT_TRUE(quiz);
  ASSERT_TRUE(quiz->question);
  EXPECT_EQ(quiz->question->LevelNo, 3);
  EXPECT_EQ(quiz->questionText->text(), quiz->question->Question);
  ASSERT_TRUE(quiz->correctButton && quiz->wrongButton);
  EXPECT_NE(quiz->correctButton.Get(), quiz->wrongButton.Get());
  app.AdvanceTime(1);
  quiz->correctButton->onClick().Invoke();
  quiz->wrongButton->onClick().Invoke();  // the handlers went with the first answer
  // The second click would have raised the wrong count if its handler were still attached.
  EXPECT_EQ(LS::Get(SKe::CorrectQuestionCount), 1);
  EXPECT_EQ(LS::Get(SKe::WrongQuestionCount), 0);
  EXPECT_TRUE(ProgressItem::IsActedAt(ProgressItemType::GrammarQuiz, 3));
  app.AdvanceTime(2);
  EXPECT_TRUE(quiz->resultContainer->activeSelf());
  EXPECT_EQ(quiz->correctCountText->text(), "1");
  EXPECT_EQ(quiz->wrongCountText->text(), "0");
  quiz->continueButton->onClick().Invoke();
  app.AdvanceTime(0.35);
  auto* popup = engine::FindObjectOfType<LevelCompleteView>(true);
  ASSERT_TRUE(popup->gameObject().activeInHierarchy());
  EXPECT_TRUE(dynamic_cast<QuizCompleteView*>(popup->Current()));
  app.AdvanceTime(1);
  EXPECT_FALSE(popup->gameObject().activeInHierarchy());
  EXPECT_TRUE(Current(mainView));
  EXPECT_EQ(LSh::CurrentLevel(), 3) << "the quiz does not move the level on";

  // Coming back to the same question: a second answer counts nothing.
  GrammarService::QuestionAnswered(*GrammarService::GetQuestion(3), false);
  // QuestionAnswered finds level 3 in its answered list and returns before it touches either
  // counter, so the wrong count is still 0 and the list still has one entry.
  EXPECT_EQ(LS::Get(SKe::WrongQuestionCount), 0);
  EXPECT_EQ(LS::Get(SKe::AnsweredGrammarQuestions)->size(), 1u);
}

// The built-in questions sit at 3, 8, 13 and so on, so level 4 falls between two of them.
TEST_F(GrammarQuizTest, ALevelWithoutAQuestionGoesBackToTheMenu) {
  ASSERT_FALSE(GrammarService::HasQuestion(4));
  Open(4);
  app.AdvanceTime(1);
  EXPECT_TRUE(Current(mainView));
}

// Draws again until the right answer has been on both buttons, at most 40 times. If the two places
// are equally likely, missing one of them in 40 draws is practically impossible.
TEST_F(GrammarQuizTest, TheRightAnswerLandsOnEitherButton) {
  GrammarQuestionManager* quiz = Open(3);
  ASSERT_TRUE(quiz);
  bool upper = false, lower = false;
  for (int i = 0; i < 40 && !(upper && lower); ++i) {
    quiz->Draw();
    (quiz->correctButton.Get() == quiz->button1.Get() ? upper : lower) = true;
  }
  EXPECT_TRUE(upper && lower);
}

TEST_F(GrammarQuizTest, ACachedSetReplacesTheBuiltInOneOnlyForItsOwnLanguage) {
  // This pointer keeps the built-in set alive after the service has swapped in another, so its
  // entries can still be compared below.
  const auto builtIn = GrammarService::GetData(false);
  ASSERT_TRUE(builtIn && !builtIn->empty());
  const std::string downloaded =
      R"({"1":{"QuestionNo":1,"LevelNo":1,"Question":"Cached ___?","CorrectAnswer":"yes","WrongAnswer":"no","Language":0}})";
  GrammarService::OnDownloaded(Language::DE, downloaded);
  // The new set is applied by a callback posted to the main thread queue, so it can't take effect
  // before the queue is drained.
  for (int i = 0; i < 5; ++i) engine::MainThreadQueue::Drain();
  EXPECT_EQ(GrammarService::GetQuestion(3)->Question, builtIn->at(3).Question) << "another language's set";
  GrammarService::OnDownloaded(Language::EN, downloaded);
  for (int i = 0; i < 5; ++i) engine::MainThreadQueue::Drain();
  // The only record has level number 1, yet it lands at level 3, the first place in the set.
  EXPECT_EQ(GrammarService::GetQuestion(3)->Question, "Cached ___?");
  // The downloaded set is not merged with the built-in one: with a single record, level 8 has no
  // question any more.
  EXPECT_FALSE(GrammarService::HasQuestion(8));
}

}  // namespace
