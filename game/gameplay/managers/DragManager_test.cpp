/*
 * Drives DragManager with simulated touches on a wheel showing C, A, T, S and checks the words
 * that reach the broker, the drag events and the drawn line. The scripted cases share one fixture,
 * so each one compares just its own words and events and must leave the input and the lock as it
 * found them. Two further tests cover the selection line and the forced selection.
 */
#include "game/gameplay/managers/DragManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gameplay/LaidOutLevel_test.h"
#include "game/gameplay/managers/LineManager.h"

namespace {

class DragManagerTest : public ::testing::Test, public LaidOutLevel {
 protected:
  DragManagerTest() {
    Letters(U"CATS");
    // Records the event values in order, so a script can check both how many were raised and their
    // sequence.
    drag->OnDragChange.Add([this](bool value) { dragEvents.push_back(value); });
  }
  std::vector<bool> dragEvents;
};

// One step of a drag script: a finger action at a letter (or far outside the wheel), or the lock.
struct Step {
  enum Kind { Press, Move, Release, SecondFinger, Lock } kind;
  char32_t letter = U'\0';  // '\0': far from the wheel
};

TEST_F(DragManagerTest, DragScripts) {
  using S = Step;
  const struct {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> submitted;
    std::vector<bool> events;
  } cases[] = {
      {"straight word", {{S::Press, U'C'}, {S::Move, U'A'}, {S::Move, U'T'}, {S::Release, U'T'}}, {"CAT"}, {true, false}},
      {"back onto the second-to-last letter drops the last",
       {{S::Press, U'C'}, {S::Move, U'A'}, {S::Move, U'T'}, {S::Move, U'A'}, {S::Release, U'A'}}, {"CA"}, {true, false}},
      {"back onto an earlier letter changes nothing",
       {{S::Press, U'C'}, {S::Move, U'A'}, {S::Move, U'T'}, {S::Move, U'C'}, {S::Release, U'C'}}, {"CAT"}, {true, false}},
      {"release outside the wheel", {{S::Press, U'S'}, {S::Move, U'A'}, {S::Move}, {S::Release}}, {"SA"}, {true, false}},
      {"a start outside begins when the finger enters",
       {{S::Press}, {S::Move, U'T'}, {S::Move, U'A'}, {S::Release, U'A'}}, {"TA"}, {true, false}},
      {"a second finger ends the drag",
       {{S::Press, U'C'}, {S::Move, U'A'}, {S::SecondFinger}, {S::Move, U'T'}, {S::Release, U'T'}}, {"CA"},
       {true, false}},
      {"the lock submits and raises no event", {{S::Press, U'C'}, {S::Move, U'A'}, {S::Lock}, {S::Move, U'T'}}, {"CA"},
       {true}},
      {"a press right after a release starts a new word",
       {{S::Press, U'C'}, {S::Move, U'A'}, {S::Release, U'A'}, {S::Press, U'T'}, {S::Move, U'S'}, {S::Release, U'S'}},
       {"CA", "TS"}, {true, false, true, false}},
      {"nothing selected submits nothing", {{S::Press}, {S::Release}}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The broker keeps the words of earlier cases; this count marks where the current case's words
    // begin.
    const std::size_t before = broker->SubmittedWords().size();
    dragEvents.clear();
    for (const Step& step : c.steps) {
      // The fallback point lies outside the drag circle, so a press there starts no drag, while a
      // running drag moved there keeps its letters.
      const engine::Vector2 at = step.letter ? At(step.letter) : engine::Vector2{40, 1800};
      switch (step.kind) {
        case S::Press: Press(at); break;
        case S::Move: Move(at); break;
        case S::Release: Release(at); break;
        // This finger stays down after the first is released. It is then the single touch, but it
        // lies outside the circle and starts no second drag.
        case S::SecondFinger: Press(at, 1); break;
        // The lock needs a frame of its own, so that Update sees it and submits before the
        // script's next move.
        case S::Lock: Bootstrap::LockGameplay(); app.Step(); break;
      }
    }
    // Scripts may end with a finger still down; dropping the input and running frames brings the
    // drag to its end before the checks.
    engine::Input::Reset();
    app.Step(2);
    const std::vector<std::string> submitted(broker->SubmittedWords().begin() + static_cast<long>(before),
                                             broker->SubmittedWords().end());
    EXPECT_EQ(submitted, c.submitted);
    EXPECT_EQ(dragEvents, c.events);
    EXPECT_TRUE(drag->SelectedLetters().empty());
    for (const auto& letter : wheel->letterViews) EXPECT_EQ(letter->SelectionIndex, 0);
    // The lock is static and would otherwise block the drags of the next case.
    Bootstrap::IsGameplayLocked = false;
  }
}

TEST_F(DragManagerTest, TheLineRunsThroughTheSelectionToTheFinger) {
  auto* polyline = view->lineManager->lineRenderer.Get();
  Press(At(U'S'));
  Move(At(U'A'));
  Move(engine::Vector2{690, 620});  // inside the drag circle, on no letter
  const std::vector<engine::Vector2> expected = {At(U'S'), At(U'A'), engine::Vector2{690, 620}};
  ASSERT_EQ(polyline->points().size(), expected.size());
  // Two letters and the finger make three points, in selection order with the finger last.
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(polyline->points()[i].x, expected[i].x, 0.01);
    EXPECT_NEAR(polyline->points()[i].y, expected[i].y, 0.01);
  }
  EXPECT_EQ(broker->SelectedLetters.size(), 2u);
  Bootstrap::LockGameplay();  // the line vanishes while locked
  app.Step();
  EXPECT_TRUE(polyline->points().empty());
}

TEST_F(DragManagerTest, AForcedSelectionIsSubmittedOnceAndThenTheWheelIsFree) {
  drag->ForceSelect("SAT");
  // The drag point rests on the last forced letter, so the frames that follow neither add nor drop
  // one.
  EXPECT_EQ(broker->DragPosition, At(U'T'));
  app.Step(5);
  EXPECT_EQ(broker->SubmittedWords(), std::vector<std::string>{"SAT"});
  EXPECT_FALSE(drag->Dragging());
  // The wheel has a single T, so the second T of this word finds no unselected letter.
  EXPECT_THROW(drag->ForceSelect("CATT"), std::out_of_range);
}

}  // namespace
