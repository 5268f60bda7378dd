/*
 * Runs small scripted routines in a headless engine and compares what they wrote, in order, with
 * an exact journal. World::Frame steps the engine once and then writes a "|n" mark, so what a
 * resumed routine writes stands before the mark of its frame. Changes the script makes between
 * frames, such as setting flag or stopping a handle, show up in the next frame's group. The last
 * two tests check which conditions a wait accepts and that a routine's captured data is released
 * when it ends.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Waits.h"
#include "engine/testing/HeadlessApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Journal = std::vector<std::string>;

class Host : public Behaviour {};

// Something with KeepWaiting, as the game's polled waits are.
struct Gate {
  // Points at the flag instead of copying it, so a change made after the Gate was built is still
  // seen.
  bool* open;
  bool KeepWaiting() const { return !*open; }
};


// Member order matters. app sets up the current scene in which host's Create makes its root, and
// journal, declared first, outlives app, whose teardown can still end routines that refer to this
// World.
struct World {
  Journal journal;
  testing::HeadlessApp app;
  Host* host = GameObject::Create("host")->AddComponent<Host>();
  bool flag = false;

  void Note(std::string line) { journal.push_back(std::move(line)); }
  // Steps one frame, writing the frame number first.
  void Frame() {
    app.Step();
    Note("|" + std::to_string(Time::frameCount()));
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
};


struct RoutineCase {
  const char* name;
  std::function<void(World&)> run;
  Journal expected;
};

// Has no end of its own, so it runs until it is stopped. step0 is written inside StartRoutine;
// after that one resume per frame puts step n in frame n.
Routine Counter(World& w) {
  for (int i = 0;; ++i) {
    w.Note("step" + std::to_string(i));
    co_await NextFrame();
  }
}

Routine Inner(World& w) {
  w.Note("inner start");
  co_await NextFrame();
  w.Note("inner end");
}

Routine Failing(World& w) {
  w.Note("before");
  co_await NextFrame();
  // Thrown after a wait, so the exception leaves a routine resumed by a frame stage, not the
  // StartRoutine call.
  throw std::runtime_error("routine broke");
}

const RoutineCase kCases[] = {
    {"runs at once to its first wait, then once per frame",
     [](World& w) {
       w.host->StartRoutine(Counter(w));
       w.Note("started");
       w.Frames(2);
     },
     {"step0", "started", "step1", "|1", "step2", "|2"}},
    {"scaled seconds follow the time scale",
     [](World& w) {
       Time::SetTimeScale(0.5f);
       // World is a parameter, not a capture: a coroutine keeps its parameters in its own frame,
       // while captures would live in the lambda object, a temporary gone at the end of this
       // statement, before the routine is resumed.
       w.host->StartRoutine([](World& w) -> Routine {
         co_await WaitForSeconds(1);
         w.Note("done at " + std::to_string(static_cast<int>(std::lround(Time::unscaledTime()))));
       }(w));
       // At scale 0.5 these 1.5 s are 0.75 s of game time, short of the 1 s wait. The further 0.55
       // s brings it to 1.025 s, at about 2 s unscaled.
       w.app.AdvanceTime(1.5);
       w.Note("1.5s");
       w.app.AdvanceTime(0.55);
     },
     {"1.5s", "done at 2"}},
    {"realtime seconds ignore the time scale",
     [](World& w) {
       Time::SetTimeScale(0);
       w.host->StartRoutine([](World& w) -> Routine {
         co_await WaitForSecondsRealtime(0.5f);
         w.Note("done");
       }(w));
       // Scaled time stands still here, so only unscaled time can end the wait: 0.49 s is short of
       // 0.5 s, 0.51 s is past it.
       w.app.AdvanceTime(0.49);
       w.Note("0.49s");
       w.app.AdvanceTime(0.02);
     },
     {"0.49s", "done"}},
    {"end of frame comes after rendering of the same frame",
     [](World& w) {
       w.app.engine().AddSystem(FrameStage::Render, [&w] { w.Note("render"); });
       w.host->StartRoutine([](World& w) -> Routine {
         co_await EndOfFrame();
         w.Note("end of frame");
         // This wait begins in the end-of-frame stage of frame 1 and lasts until the same stage of
         // frame 2; it does not end at once.
         co_await EndOfFrame();
         w.Note("end of next frame");
       }(w));
       w.Frames(2);
     },
     {"render", "end of frame", "|1", "render", "end of next frame", "|2"}},
    {"conditions: WaitUntil, WaitWhile and KeepWaiting objects are polled once per frame",
     [](World& w) {
       w.host->StartRoutine([](World& w) -> Routine {
         co_await WaitUntil([&w] { return w.flag; });
         w.Note("until");
         // flag is still true in frame 2, where this wait begins; the script clears it before
         // frame 3.
         co_await WaitWhile([&w] { return w.flag; });
         w.Note("while");
         bool open = false;
         Gate gate{&open};
         open = true;
         // The gate is already open, yet "gate" comes only in frame 4: a wait suspends first and
         // is polled in a later frame.
         co_await gate;
         w.Note("gate");
       }(w));
       w.Frame();
       w.flag = true;
       w.Frame();
       w.flag = false;
       w.Frames(2);
     },
     {"|1", "until", "|2", "while", "|3", "gate", "|4"}},
    {"a task is polled until it has ended (a fault ends it too)",
     [](World& w) {
       TaskCompletionSource<int> source;
       w.host->StartRoutine([](World& w, Task<int> t) -> Routine {
         // The task's fault is not thrown into the routine, which goes on to the next line and has
         // to look at IsFaulted itself.
         co_await WaitForTask(t);
         w.Note(t.IsFaulted() ? "task faulted" : "task done");
       }(w, source.GetTask()));
       w.Frame();
       source.SetException(std::make_exception_ptr(std::runtime_error("offline")));
       w.Frames(2);
     },
     {"|1", "task faulted", "|2", "|3"}},
    {"nested routines run to their end before the caller goes on",
     [](World& w) {
       w.host->StartRoutine([](World& w) -> Routine {
         w.Note("outer start");
         // Inner takes its first step within the same StartRoutine call. Its end and the caller's
         // next line both fall in frame 1, with no frame lost between them.
         co_await Inner(w);
         w.Note("outer end");
       }(w));
       w.Frames(2);
     },
     {"outer start", "inner start", "inner end", "outer end", "|1", "|2"}},
    {"a routine waiting on another's handle",
     [](World& w) {
       RoutineHandle counter = w.host->StartRoutine(Counter(w));
       w.host->StartRoutine([](World& w, RoutineHandle other) -> Routine {
         co_await other;
         w.Note("other stopped");
       }(w, counter));
       w.Frame();
       // The counter never finishes, so this stop is what releases the waiting routine, in frame
       // 2.
       w.host->StopRoutine(counter);
       w.Frame();
     },
     {"step0", "step1", "|1", "other stopped", "|2"}},
    {"StopRoutine and StopAllRoutines",
     [](World& w) {
       RoutineHandle a = w.host->StartRoutine(Counter(w));
       w.host->StopRoutine(a);
       w.host->StopRoutine(a);  // twice, or an empty handle, does nothing
       w.host->StopRoutine(RoutineHandle{});
       w.Note(a.IsRunning() ? "running" : "stopped");
       w.host->StartRoutine(Counter(w));
       w.host->StopAllRoutines();
       // Both counters wrote step0 when started; no step1 before "|1" shows that neither was
       // resumed.
       w.Frame();
     },
     {"step0", "stopped", "step0", "|1"}},
    {"deactivating the object stops its routines; disabling the component does not",
     [](World& w) {
       w.host->StartRoutine(Counter(w));
       w.host->SetEnabled(false);
       w.Frame();
       w.host->gameObject().SetActive(false);
       // Activating the object again does not bring the routine back: frame 2 has no step2.
       w.host->gameObject().SetActive(true);
       w.Frame();
     },
     {"step0", "step1", "|1", "|2"}},
    {"destroying the object stops its routines at once",
     [](World& w) {
       w.host->StartRoutine(Counter(w));
       Destroy(&w.host->gameObject());
       w.Frame();
     },
     {"step0", "|1"}},
    {"a routine that throws is logged and ends",
     [](World& w) {
       w.host->StartRoutine(Failing(w));
       // The exception does not escape the frame: the step that resumed the routine completes and
       // a second one follows.
       w.Frames(2);
       w.Note(w.app.log().Contains(LogLevel::Error, "routine broke") ? "logged" : "silent");
     },
     {"before", "|1", "|2", "logged"}},
    {"a routine stopping itself ends at its next wait",
     [](World& w) {
       w.host->StartRoutine([](World& w) -> Routine {
         // The stop arrives while the routine is itself running, so its body goes on to the next
         // co_await and ends there.
         w.host->StopAllRoutines();
         w.Note("still running");
         co_await NextFrame();
         w.Note("never");
       }(w));
       w.Frame();
     },
     {"still running", "|1"}},
    {"an inactive behaviour cannot start routines",
     [](World& w) {
       w.host->gameObject().SetActive(false);
       // The journal has no step0: a refused routine's body is not entered, and its handle tests
       // false.
       RoutineHandle h = w.host->StartRoutine(Counter(w));
       w.Note(h ? "started" : "refused");
       w.Note(w.app.log().Contains(LogLevel::Error, "cannot start") ? "logged" : "silent");
     },
     {"refused", "logged"}},
};

TEST(RoutineSchedulerTest, WaitsAndStops) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    World w;
    c.run(w);
    EXPECT_EQ(w.journal, c.expected);
  }
}

// The condition waits refuse a temporary that owns what it captures: written inside a co_await
// expression, this compiler destroys it twice.
TEST(RoutineSchedulerTest, ConditionsThatOwnTheirCapturesArePassedByName) {
  bool flag = false;
  auto owning = [text = std::string(64, 'x')] { return !text.empty(); };
  auto byReference = [&flag] { return flag; };
  // A plain type here stands for a temporary. It is refused because the captured string gives the
  // lambda a destructor that does work.
  static_assert(!std::is_constructible_v<WaitUntil, decltype(owning)>);
  static_assert(!std::is_constructible_v<WaitWhile, decltype(owning)&&>);
  static_assert(!std::is_constructible_v<WaitUntil, std::function<bool()>>);
  // The same lambda as an lvalue is accepted: the wait takes a copy and the named original is
  // destroyed by its own scope.
  static_assert(std::is_constructible_v<WaitUntil, decltype(owning)&>);
  static_assert(std::is_constructible_v<WaitWhile, const std::function<bool()>&>);
  static_assert(std::is_constructible_v<WaitUntil, decltype(byReference)>);
  static_assert(std::is_constructible_v<WaitWhile, bool (*)()>);
  // owning answers true, which ends a WaitUntil; byReference answers false, which ends a
  // WaitWhile.
  EXPECT_FALSE(WaitUntil(owning).KeepWaiting());
  EXPECT_FALSE(WaitWhile(byReference).KeepWaiting());
}

// Under AddressSanitizer: a named condition that owns heap data is polled, copied into the wait and
// released once, through every way a routine ends (its condition met, stopped while waiting, its
// object destroyed while waiting).
TEST(RoutineSchedulerTest, NamedOwningConditionsLiveThroughTheWait) {
  for (const char* ending : {"condition met", "stopped", "destroyed"}) {
    SCOPED_TRACE(ending);
    World w;
    auto owned = std::make_shared<std::string>(64, 'y');
    // Expires once every share is gone: the routine's parameter, the named lambdas and the copies
    // in the waits. owned is moved into the routine, so the test itself keeps no share.
    const std::weak_ptr<std::string> watch = owned;
    RoutineHandle handle = w.host->StartRoutine([](World& w, std::shared_ptr<std::string> text) -> Routine {
      // Copies text, because busy below still has to move it out of the parameter.
      auto ready = [text, &w] { return w.flag && text->size() == 64; };
      co_await WaitUntil(ready);
      auto busy = [text = std::move(text), &w] { return w.flag && !text->empty(); };
      co_await WaitWhile(busy);
      w.Note("done");
    }(w, std::move(owned)));
    w.Frames(2);
    EXPECT_FALSE(watch.expired());
    const std::string how = ending;
    if (how == "condition met") {
      w.flag = true;
      // The first of these frames ends the WaitUntil, the second polls busy while it still holds.
      // Clearing flag then ends the WaitWhile.
      w.Frames(2);
      w.flag = false;
      w.Frames(2);
      EXPECT_NE(std::find(w.journal.begin(), w.journal.end(), "done"), w.journal.end());
    } else if (how == "stopped") {
      // No frame is stepped after this, so the stop call itself has to release the captures.
      w.host->StopRoutine(handle);
    } else {
      Destroy(&w.host->gameObject());
      w.Frames(1);
    }
    // handle is still in scope, so this also checks that a handle does not keep the captured data
    // alive.
    EXPECT_TRUE(watch.expired());
  }
}

}  // namespace
}  // namespace engine
