/*
 * Runs the waits, delayed actions, pause hooks and pop animations on a headless app whose clock
 * moves by fixed frames. The tests start routines on a Probe component, advance the clock and look
 * at flags or counters that the routines set. Two fixtures differ in frame length: half a second
 * for waits, 0.05 s for animations. A last test covers the worker threads.
 */
#include "game/core/BrindleBehaviour.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "game/core/HelperRoutines.h"
#include "game/core/Worker.h"
#include "game/core/AS.h"
#include "game/core/DelayedActionHold.h"

namespace {

using engine::GameObject;

// Counts the calls of the two hooks, which do nothing in the base.
class Probe : public BrindleBehaviour {
 public:
  int entered = 0;
  int exited = 0;
  void EnterApplication() override { ++entered; }
  void ExitApplication() override { ++exited; }
};

// Records when a routine awaiting `wait` ends.
engine::Routine Await(PolledWait wait, bool& ended) {
  co_await wait;
  ended = true;
}

engine::Routine AwaitRoutine(engine::Routine inner, bool& ended) {
  co_await std::move(inner);
  ended = true;
}

class BrindleBehaviourTest : public ::testing::Test {
 protected:
  // Half-second frames keep the clock on exact values.
  engine::testing::HeadlessApp app{engine::testing::HeadlessApp::Options{0.5}};
  // Declared after app because members are initialised in order, and the object is created in a
  // running app.
  Probe* probe = GameObject::Create("Probe")->AddComponent<Probe>();
};

TEST_F(BrindleBehaviourTest, TaskWaitInARoutineEndsOnTheFirstFrameAfterItsTimeOut) {
  engine::TaskCompletionSource<int> never;
  bool timedOut = false, forever = false;
  probe->StartRoutine(Await(BrindleBehaviour::WaitForTask(never.GetTask(), 3.0f), timedOut));
  // A time-out of 0 means no deadline, so this wait can end only with its task.
  probe->StartRoutine(Await(BrindleBehaviour::WaitForTask(never.GetTask(), 0.0f), forever));
  // Six frames of 0.5 s bring the clock to 3.0, which does not yet count as past the deadline; the
  // next step, at 3.5, does.
  app.AdvanceTime(3.0);
  EXPECT_FALSE(timedOut);  // the clock is exactly at the deadline
  app.Step();
  EXPECT_TRUE(timedOut);
  EXPECT_FALSE(never.GetTask().IsCompleted());
  app.AdvanceTime(600.0);
  EXPECT_FALSE(forever);
  // A faulted task ends the wait just as a result would, and the routine goes on without an
  // exception.
  never.SetException(std::make_exception_ptr(std::runtime_error("offline")));
  app.Step();
  EXPECT_TRUE(forever);
}

TEST_F(BrindleBehaviourTest, FlagWaitsEndOnTheirFlagOrDeadline) {
  bool backend = false, shop = false, helperShop = false, loaded = false;
  probe->StartRoutine(Await(BrindleBehaviour::WaitForBackend(), backend));
  probe->StartRoutine(Await(BrindleBehaviour::WaitForShopReady(2.0f), shop));
  probe->StartRoutine(Await(HelperRoutines::WaitForShop(0.0f), helperShop));
  probe->StartRoutine(Await(BrindleBehaviour::WaitForGameLoad(0.0f), loaded));
  // The frame at 2.5 s is the first one past the shop's 2.0 s deadline.
  app.AdvanceTime(2.5);
  EXPECT_TRUE(shop);  // nothing sets the shop flag: only the deadline ends it
  EXPECT_FALSE(helperShop);
  EXPECT_FALSE(backend);
  AS::IsBackendReady = true;
  AS::HasGameLoaded = true;
  app.Step();
  EXPECT_TRUE(backend);
  EXPECT_TRUE(loaded);
  EXPECT_FALSE(helperShop);
}

TEST_F(BrindleBehaviourTest, DoAfterWaitIsHeldWhileTheGameplayHoldsIt) {
  int ran = 0;
  bool holding = true;
  // Puts the previous hold check back on leaving the test. It is declared after `holding`, so it
  // is destroyed first and the lambda is uninstalled while the variable it refers to still exists.
  struct Restore {
    std::function<bool()> previous;
    ~Restore() { DelayedActionHold::Install(std::move(previous)); }
  } restore{DelayedActionHold::Install([&] { return holding; })};
  probe->DoAfterWait(0.5f, [&] { ++ran; });
  // Far beyond the 0.5 s delay, so only the hold can be keeping the action back.
  app.AdvanceTime(30.0);
  EXPECT_EQ(ran, 0);
  holding = false;
  app.Step();
  EXPECT_EQ(ran, 1);

  // Without incense the action runs once the delay has passed.
  probe->DoAfterWait(1.0f, [&] { ++ran; });
  // With 0.5 s frames the 1.0 s delay is half over after this step and ends on the next.
  app.Step();
  EXPECT_EQ(ran, 1);
  app.Step();
  EXPECT_EQ(ran, 2);
  probe->DoAfterWait(0.0f, nullptr);  // no action: nothing to run, nothing fails
  app.Step();
}

TEST_F(BrindleBehaviourTest, WaitForFramesCountsFrames) {
  struct Case { int frames; int framesUntilEnd; };
  // Counts of 0 and -3 finish inside StartRoutine, so the loop below takes no step; a count of 3
  // takes three.
  for (const Case& c : {Case{0, 0}, Case{-3, 0}, Case{1, 1}, Case{3, 3}}) {
    bool ended = false;
    probe->StartRoutine(AwaitRoutine(BrindleBehaviour::WaitForFrames(c.frames), ended));
    int steps = 0;
    // The limit of 10 keeps a routine that does not end from hanging the test.
    while (!ended && steps < 10) {
      app.Step();
      ++steps;
    }
    EXPECT_EQ(steps, c.framesUntilEnd) << c.frames;
  }
}

TEST_F(BrindleBehaviourTest, PauseAndResumeReachTheApplicationHooks) {
  app.engine().SetPaused(true);
  EXPECT_EQ(probe->exited, 1);
  app.engine().SetPaused(false);
  EXPECT_EQ(probe->entered, 1);
}

class PopInTest : public ::testing::Test {
 protected:
  // Frames of 0.05 s divide the tweens evenly: 8 frames for 0.4 s and 4 for 0.2 s.
  engine::testing::HeadlessApp app{engine::testing::HeadlessApp::Options{0.05}};
  GameObject* popup = GameObject::Create("Popup");
  GameObject* content = GameObject::Create("Content", popup);
  Probe* view = popup->AddComponent<Probe>();
  float Scale() const { return content->transform().localScale().x; }
};

TEST_F(PopInTest, AppearGrowsPastFullSizeThenSettles) {
  int completed = 0;
  view->Appear([&] { ++completed; });
  EXPECT_FLOAT_EQ(Scale(), 0.5f);
  // Exactly the end of the first tween, at the peak of the pop-in.
  app.AdvanceTime(0.4);
  EXPECT_NEAR(Scale(), 1.1f, 1e-4f);
  EXPECT_EQ(completed, 0);
  // One frame more than the 0.2 s settling needs, so the callback has had its turn.
  app.AdvanceTime(0.25);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_EQ(completed, 1);
  // Nothing is left to play; the callback must not run a second time.
  app.AdvanceTime(1.0);
  EXPECT_EQ(completed, 1);
  view->Appear();  // without a callback it animates all the same
  app.AdvanceTime(0.7);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(PopInTest, DisappearShrinksCallsBackAndRestoresHalfSize) {
  // Records the scale at the time of the call, which tells the callback's moment apart from the
  // reset to half size that follows it.
  std::vector<float> scaleAtCallback;
  view->Disappear([&] { scaleAtCallback.push_back(Scale()); });
  app.AdvanceTime(0.25);
  ASSERT_EQ(scaleAtCallback.size(), 1u);
  EXPECT_FLOAT_EQ(scaleAtCallback[0], 0.0f);
  EXPECT_FLOAT_EQ(Scale(), 0.5f);
}

TEST_F(PopInTest, WithoutContentNothingAnimatesAndNoCallbackRuns) {
  int completed = 0;
  // This object has no child, so both calls return before making a tween.
  auto* bare = GameObject::Create("Bare")->AddComponent<Probe>();
  bare->Appear([&] { ++completed; });
  bare->Disappear([&] { ++completed; });
  // A pop-in whose object goes away mid-way calls nothing either.
  view->Appear([&] { ++completed; });
  // Half way through the 0.4 s growth, with 0.4 s of the pop-in still to play.
  app.AdvanceTime(0.2);
  engine::Destroy(popup);
  // Long enough for the rest of the animation, had it outlived the popup.
  app.AdvanceTime(1.0);
  EXPECT_EQ(completed, 0);
}

TEST_F(BrindleBehaviourTest, WorkerStartsThreeThreadsAndIsFoundBySearch) {
  auto* worker = GameObject::Create("Worker")->AddComponent<Worker>();
  EXPECT_EQ(WorkerThreads::RunningThreadCount(), Worker::threadCount);
  // Read before Instance, whose search is what finds the component.
  EXPECT_FALSE(Worker::Exists());  // it does not register itself
  EXPECT_EQ(Worker::Instance(), worker);
  // Joins the threads so that none runs on past this test.
  WorkerThreads::StopAndJoin();
}

}  // namespace
