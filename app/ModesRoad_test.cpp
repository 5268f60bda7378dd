// End-to-end roads of the smaller modes on the game's screens through the automation driver: a bonus
// word that fills the piggy bank and its collect, a word report sent from the end of a level, the
// grammar question of a level answered to its panel, and the mini game played to its panel.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/GameRun.h"
#include "engine/scene/Scene.h"
#include "game/core/AS.h"
#include "game/economy/PiggyBankService.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/powerups/BonusWords.h"
#include "game/gameplay/ui/BonusWordsPopupView.h"
#include "game/gameplay/ui/LevelCompleteView.h"
#include "game/modes/ChallengeBroker.h"
#include "game/modes/ChallengeTutorialView.h"
#include "game/modes/GrammarQuestionManager.h"
#include "game/modes/MiniGameBroker.h"
#include "game/modes/MiniGameCompleteView.h"
#include "game/modes/QuizCompleteView.h"
#include "game/modes/ReportBroker.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "game/ui/MenuActionUtility.h"
#include <nlohmann/json.hpp>

#include "platform/Services.h"
#include "platform/testing/TestServices.h"

namespace lorvane {
namespace {

struct Folder {
  explicit Folder(const std::string& name)
      : path(std::filesystem::temp_directory_path() / ("lorvane-road-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

TEST(ModesRoad, ABonusWordFillsThePiggyBankWhichPaysOnceCollected) {
  Folder folder("piggy");
  GameRun game(folder.path / "preferences.sqlite", [](const engine::testing::HeadlessApp&) {
    AS::Language = Language::EN;
    LS::Set(SKe::PiggBankGoldAmount, 9.f);
    LS::Set(SKe::GoldAmount, 100);
  });
  ASSERT_EQ(game.Screen(), "MainView");
  MenuActionUtility::ChallengeGame();
  // No challenge game was won yet: the race is explained first, and the countdown waits for it.
  ASSERT_EQ(game.Run("wait 1"), 0);
  auto* tutorial = ChallengeTutorialView::Instance();
  ASSERT_TRUE(tutorial && tutorial->gameObject().activeInHierarchy());
  ASSERT_EQ(game.Press(tutorial->gotItButton.Get()), 0);
  ASSERT_EQ(game.Run("wait 5"), 0);  // the start countdown
  ASSERT_TRUE(Bootstrap::IsChallenge());
  ASSERT_FALSE(Bootstrap::IsGameplayLocked);
  auto* broker = engine::FindObjectOfType<ChallengeBroker>();
  ASSERT_TRUE(broker && broker->LevelInformation);
  const auto puzzle = broker->LevelInformation->Puzzle;
  if (!puzzle->HasBonusWords()) {
    // Today's level has no bonus word of its own: three of its wheel letters that make no word of the
    // board become one, so every day plays the same road.
    std::string word;
    for (const auto& letter : broker->WheelLetters)
      if (letter && LetterText::Length(word) < 3) word += LetterText::ToUtf8(letter->Letter);
    puzzle->BonusWords.push_back(word);
  }
  ASSERT_TRUE(puzzle->HasBonusWords());
  // The player's first bonus word: the popup opens with it and the bank fills up.
  // A straight drag across a crowded wheel can graze a letter on its way, as a finger would: the
  // player tries the next bonus word then.
  for (const std::string& word : puzzle->AllBonusWords()) {
    if (puzzle->NumberOfSolvedBonusWords() > 0) break;
    ASSERT_TRUE(game.Spell(word)) << word;
  }
  ASSERT_EQ(puzzle->NumberOfSolvedBonusWords(), 1);
  EXPECT_TRUE(PiggyBankService::IsFull());
  auto* popup = engine::FindObjectOfType<BonusWordsPopupView>(true);
  ASSERT_TRUE(popup && popup->gameObject().activeInHierarchy());
  game.Screenshot("bonus-words-full.png");
  PiggyBankService* bank = PiggyBankService::FindInstance();
  ASSERT_TRUE(bank && bank->buyButton);
  ASSERT_EQ(game.Press(bank->buyButton.Get()), 0);
  ASSERT_EQ(game.Press(bank->buyButton.Get()), 0);  // the second press finds it empty
  EXPECT_EQ(LS::Get(SKe::GoldAmount), 110);
  EXPECT_EQ(PiggyBankService::GetCacheBoxMaxGold(), 20);
  ASSERT_EQ(game.Run("wait 8"), 0);
  EXPECT_FALSE(popup->gameObject().activeInHierarchy());
  EXPECT_FALSE(Bootstrap::IsGameplayLocked);
  BonusWords* button = BonusWords::Find();
  ASSERT_TRUE(button && button->isEnabled);
  // The button opens the popup again: the empty bank, the found word and the copy of the button.
  ASSERT_EQ(game.Press(button), 0);
  ASSERT_TRUE(popup->gameObject().activeInHierarchy());
  EXPECT_TRUE(popup->newButton);
  game.Screenshot("bonus-words-empty.png");
  ASSERT_EQ(game.Run("key back\nwait 1"), 0);
  EXPECT_FALSE(popup->gameObject().activeInHierarchy());
  game.Screenshot("bonus-words-button.png");
}

TEST(ModesRoad, AMissingWordIsReportedFromTheEndOfALevel) {
  Folder folder("report");
  auto services = std::make_shared<platform::testing::TestServices>();
  GameRun game(folder.path / "preferences.sqlite", [&](const engine::testing::HeadlessApp&) {
    platform::Services::SetCurrent(std::shared_ptr<platform::Services>(services, &**services));
    platform::testing::Await((*services)->Auth().SignInAnonymouslyAsync());
    AS::Language = Language::EN;  // the stored level is the running language's
    LS::Set(SKe::Level, 2);
  });
  ASSERT_EQ(game.Screen(), "MainView");
  MenuActionUtility::Report();
  ASSERT_EQ(game.Run("wait 2"), 0);
  ASSERT_TRUE(Bootstrap::IsReport());
  auto* broker = engine::FindObjectOfType<ReportBroker>();
  ASSERT_TRUE(broker && broker->LevelInformation);
  EXPECT_EQ(broker->LevelInformation->LevelId, 1);
  game.Screenshot("report-missing.png");
  // A word of the wheel's letters that the level did not take.
  std::string word;
  for (const auto& letter : broker->WheelLetters)
    if (letter && word.size() < 3) word += LetterText::ToUtf8(letter->Letter);
  ASSERT_EQ(word.size(), 3u);
  ASSERT_TRUE(game.Spell(word));
  ASSERT_EQ(ReportBroker::currentWord.value_or(""), word);
  game.Screenshot("report-word.png");
  ASSERT_EQ(game.Press(broker->reportButton.Get()), 0);
  ASSERT_EQ(game.Run("wait 1"), 0);
  // The server's stored "reports" node: no client may read it back.
  std::ifstream stored(services->ServerDir() / "database" / "7265706f727473.json");
  ASSERT_TRUE(stored);
  const auto reports = nlohmann::json::parse(stored);
  ASSERT_TRUE(reports.is_object());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports.begin().value()["Word"], word);
  EXPECT_EQ(reports.begin().value()["LevelId"], 1);
  game.Screenshot("report-sent.png");
  ASSERT_EQ(game.Press(broker->cancelButton.Get()), 0);
  ASSERT_EQ(game.Run("wait 1"), 0);
  EXPECT_EQ(game.Screen(), "MainView");
  platform::Services::SetCurrent(nullptr);
}

TEST(ModesRoad, TheGrammarQuestionOfALevelIsAnsweredToItsPanel) {
  Folder folder("quiz");
  GameRun game(folder.path / "preferences.sqlite", [](const engine::testing::HeadlessApp&) {
    AS::Language = Language::EN;
    LS::Set(SKe::Level, 3);
  });
  ASSERT_EQ(game.Run("tap 540 420\nwait 2"), 0);  // the play button on the quiz node
  ASSERT_TRUE(Bootstrap::IsGrammarQuiz());
  GrammarQuestionManager* quiz = GrammarQuestionManager::FindInstance();
  ASSERT_TRUE(quiz && quiz->question);
  game.Screenshot("quiz-question.png");
  ASSERT_EQ(game.Press(quiz->wrongButton.Get()), 0);
  ASSERT_EQ(game.Run("wait 1.5"), 0);
  EXPECT_EQ(LS::Get(SKe::WrongQuestionCount), 1);
  game.Screenshot("quiz-result.png");
  ASSERT_EQ(game.Press(quiz->continueButton.Get()), 0);
  auto* popup = engine::FindObjectOfType<LevelCompleteView>(true);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(dynamic_cast<QuizCompleteView*>(popup->Current()));
  ASSERT_EQ(game.Run("wait 2"), 0);
  EXPECT_EQ(game.Screen(), "MainView");
  // The node is done: play now opens the level itself.
  ASSERT_EQ(game.Run("tap 540 420\nwait 2"), 0);
  EXPECT_TRUE(Bootstrap::IsSinglePlayer());
  EXPECT_EQ(game.Broker()->LevelInformation->LevelId, 3);
}

TEST(ModesRoad, TheMiniGameIsPlayedToItsPanelAndPaysOnce) {
  Folder folder("mini");
  GameRun game(folder.path / "preferences.sqlite", [](const engine::testing::HeadlessApp&) {
    AS::Language = Language::EN;
    LS::Set(SKe::Level, 4);
    LS::Set(SKe::GoldAmount, 100);
  });
  ASSERT_EQ(game.Run("tap 540 420\nwait 2"), 0);  // the play button on the mini-game node
  ASSERT_TRUE(Bootstrap::IsMiniGame());
  MiniGameBroker* broker = engine::FindObjectOfType<MiniGameBroker>();
  ASSERT_TRUE(broker && broker->startButton);
  game.Screenshot("mini-start.png");
  ASSERT_EQ(game.Press(broker->startButton.Get()), 0);
  ASSERT_EQ(game.Run("wait 7"), 0);  // one free letter at 24 s
  EXPECT_EQ(broker->timerText->text(), "23");
  game.Screenshot("mini-playing.png");
  ASSERT_TRUE(game.Spell(MiniGameBroker::MiniGameWord));
  ASSERT_TRUE(Bootstrap::IsLevelFinished);
  EXPECT_EQ(LS::Get(SKe::GoldAmount), 100 + MiniGameBroker::LastReward);
  ASSERT_EQ(game.Run("key back\nwait 2"), 0);  // back in the end wait changes nothing
  auto* popup = engine::FindObjectOfType<LevelCompleteView>(true);
  ASSERT_TRUE(popup && popup->gameObject().activeInHierarchy());
  EXPECT_TRUE(dynamic_cast<MiniGameCompleteView*>(popup->Current()));
  game.Screenshot("mini-panel.png");
  ASSERT_EQ(game.Run("wait 6"), 0);
  EXPECT_EQ(game.Screen(), "MainView");
  EXPECT_EQ(LS::Get(SKe::GoldAmount), 100 + MiniGameBroker::LastReward);
  ASSERT_EQ(game.Run("tap 540 420\nwait 2"), 0);
  EXPECT_TRUE(Bootstrap::IsSinglePlayer()) << "the node is done";
}

}  // namespace
}  // namespace lorvane
