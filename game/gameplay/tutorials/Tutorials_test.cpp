// The level-start tutorials in the game's scene: which one a level opens, and that every way out
// frees the wheel and reaches the tutorial's milestone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/MemoryPreferenceStore.h"
#include "engine/core/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/core/Clock.h"
#include "game/economy/FreeGoldConfig.h"
#include "game/economy/Wallet.h"
#include "game/gameplay/GameplayScene_test.h"
#include "game/gameplay/tutorials/GameplayTutorialView.h"
#include "game/gameplay/tutorials/HintTutorialView.h"
#include "game/gameplay/tutorials/IncenseTutorialView.h"
#include "game/gameplay/tutorials/ShuffleTutorialView.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

// Uses the app, navigation and broker of GameplaySceneFixture. Play sets the level and the mode
// before it opens the screen, so that the screen starts with them.
class TutorialsTest : public ::testing::Test, public GameplaySceneFixture {
 protected:
  // The word list loaded, and the start-up's lucky wheel already shown a moment ago.
  TutorialsTest() {
    AS::HasGameLoaded = true;
    FreeGoldConfig::isFirstOpen = false;
    LS::Set(SKe::LuckyWheelShowTime, engine::Clock::Now());
    app.Step(2);
  }
  void Play(int level) {
    LS::Set(SKe::Level, level);
    Bootstrap::GameMode = GameMode::SinglePlayer;
    navigation->ToScreen<GameplayView>();
  }
  // Gives an empty string when no popup is open, so comparing with "" also shows that nothing else
  // popped up.
  std::string TopPopup() const {
    IGamePopupView* top = navigation->CurrentPopup();
    return top ? top->ViewId() : "";
  }
};

// The way's number appears in a failure trace: 0 for GotIt up to 3 for Copy, which presses the
// view's copied power-up button.
enum class Way { GotIt, Backdrop, Back, Copy };

// Back goes through the navigation, the other ways press a button of the view. Only views with a
// newButton can be passed, as the switch is compiled whole for each type.
template <class View>
void Leave(View& view, UINavigation& navigation, Way way) {
  switch (way) {
    case Way::GotIt: view.gotItButton->Press(); break;
    case Way::Backdrop: view.bgButton->Press(); break;
    case Way::Back: navigation.OnBackClick(); break;
    case Way::Copy: view.newButton->template GetComponent<engine::Button>()->Press(); break;
  }
}

// Each case plays as a new player: after 2 s the box is up and the wheel locked, 5 s later it
// still is, and 1 s after leaving it the box is closed, the wheel free and the milestone reached.
// The same level is then played again with the same preferences, where the stored milestone has to
// keep the tutorial away.
TEST_F(TutorialsTest, EachBoxTutorialHoldsTheWheelUntilAnyWayOutThenKeepsToItsLevel) {
  const struct {
    int level;
    std::string view;
    Milestone milestone;
    Way way;
  } cases[] = {
      {2, "ShuffleTutorialView", Milestone::ShuffleTutorialCompleted, Way::GotIt},
      {2, "ShuffleTutorialView", Milestone::ShuffleTutorialCompleted, Way::Backdrop},
      {2, "ShuffleTutorialView", Milestone::ShuffleTutorialCompleted, Way::Back},
      {2, "ShuffleTutorialView", Milestone::ShuffleTutorialCompleted, Way::Copy},
      {3, "HintTutorialView", Milestone::HintTutorialCompleted, Way::GotIt},
      {3, "HintTutorialView", Milestone::HintTutorialCompleted, Way::Back},
      {3, "HintTutorialView", Milestone::HintTutorialCompleted, Way::Copy},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view + " way " + std::to_string(static_cast<int>(c.way)));
    engine::SetPreferences(std::make_unique<engine::MemoryPreferenceStore>());  // a new player
    // The new store lacks the time the constructor wrote, so it is written again to keep the lucky
    // wheel from opening over the tutorial.
    LS::Set(SKe::LuckyWheelShowTime, engine::Clock::Now());
    Play(c.level);
    app.AdvanceTime(2.0);
    ASSERT_EQ(TopPopup(), c.view);
    EXPECT_TRUE(Bootstrap::IsGameplayLocked);
    app.AdvanceTime(5.0);
    EXPECT_TRUE(Bootstrap::IsGameplayLocked);  // nothing but the tutorial frees it
    if (c.view == "ShuffleTutorialView") Leave(*navigation->GetPopup<ShuffleTutorialView>(), *navigation, c.way);
    else Leave(*navigation->GetPopup<HintTutorialView>(), *navigation, c.way);
    app.AdvanceTime(1.0);
    EXPECT_EQ(TopPopup(), "");
    EXPECT_FALSE(Bootstrap::IsGameplayLocked);
    EXPECT_TRUE(LS::HasMilestoneReached(c.milestone));
    if (c.way == Way::Copy && c.level == 3) {
      EXPECT_FALSE(broker->LevelInformation->Puzzle->SolvedPositions.empty());  // the hint acted
    }
    // Played again, the level opens with no tutorial.
    navigation->OnBackClick();
    app.AdvanceTime(2.0);
    Play(c.level);
    app.AdvanceTime(2.0);
    EXPECT_EQ(TopPopup(), "");
    EXPECT_FALSE(Bootstrap::IsGameplayLocked);
    navigation->OnBackClick();
    app.AdvanceTime(2.0);
  }
}

// SolveWord is called on the broker with no drag, so it is the waiting TutorialRoutine that sees
// the new cells and closes the view, not AfterRelease. The 1.5 s cover its 0.5 s shrink.
TEST_F(TutorialsTest, TheFirstWordTutorialOpensOnLevelOneFreesTheWheelAndTeachesTheLockedWord) {
  Play(1);
  app.AdvanceTime(2.0);
  ASSERT_EQ(TopPopup(), "GameplayTutorialView");
  EXPECT_FALSE(Bootstrap::IsGameplayLocked);
  EXPECT_TRUE(LS::HasMilestoneReached(Milestone::GameplayTutorialCompleted));
  auto* view = navigation->GetPopup<GameplayTutorialView>();
  const CrosswordPuzzle& puzzle = *broker->LevelInformation->Puzzle;
  // An empty word is found in any text, so the check of the box below would pass without proving
  // anything.
  ASSERT_FALSE(view->word.empty());
  // The word taught is the first slot's locked word, and the box names it.
  EXPECT_EQ(puzzle.NextWordLock(), view->word);
  EXPECT_NE(view->text->text().find(view->word), std::string::npos);
  EXPECT_TRUE(view->handTransform->gameObject().activeSelf());
  EXPECT_TRUE(view->dashedLines1->gameObject().activeSelf());

  // Solving a cell ends it.
  broker->SolveWord(view->word);
  app.AdvanceTime(1.5);
  EXPECT_EQ(TopPopup(), "");
  EXPECT_FALSE(view->dashedLines1->gameObject().activeInHierarchy());
}

TEST_F(TutorialsTest, TheSecondVersionsShowTheWheelLetters) {
  const std::u32string letters = U"TAC";
  for (const bool hint : {true, false}) {
    SCOPED_TRACE(hint);
    Play(hint ? 3 : 2);
    app.AdvanceTime(1.0);
    navigation->CloseAllPopups();
    // Set before the popup opens, so that the letters expected below do not depend on the level.
    broker->LevelInformation->Puzzle->Letters = letters;
    if (hint) {
      navigation->OpenPopup<HintTutorialView2>();
      EXPECT_EQ(navigation->GetPopup<HintTutorialView2>()->text->text(), "T");
    } else {
      navigation->OpenPopup<ShuffleTutorialView2>();
      auto* view = navigation->GetPopup<ShuffleTutorialView2>();
      EXPECT_EQ(view->letterFields[0]->text() + view->letterFields[1]->text() + view->letterFields[2]->text(), "TAC");
      EXPECT_FALSE(view->letterFields[3]->gameObject().activeSelf());
    }
    // The first back closes the popup, the second one leaves the level.
    navigation->OnBackClick();
    app.AdvanceTime(1.0);
    EXPECT_EQ(TopPopup(), "");
    EXPECT_FALSE(Bootstrap::IsGameplayLocked);
    navigation->OnBackClick();
    app.AdvanceTime(2.0);
  }
}

// The rows cover a word whose letters are all on the wheel, one whose R is missing, and an empty
// one, where 0 of 0 letters are kept and no brackets are added. The BoxText lines cover a text
// with the placeholder and one without.
TEST_F(TutorialsTest, TheShownWordMarksLettersTheWheelLacks) {
  const struct {
    const char* word;
    const char32_t* wheel;
    const char* shown;
  } cases[] = {{"CAT", U"TAC", "CAT"}, {"CART", U"TAC", "CAT (CART)"}, {"", U"TAC", ""}};
  for (const auto& c : cases) EXPECT_EQ(GameplayTutorialView::ShownWord(c.word, c.wheel), c.shown) << c.word;
  EXPECT_EQ(GameplayTutorialView::BoxText("Make XXX now", "CAT"), "Make CAT now");
  EXPECT_EQ(GameplayTutorialView::BoxText("Swipe.", "CAT"), "Swipe.\nCAT");
}

}  // namespace
