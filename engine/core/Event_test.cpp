#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(EventTest, InvokesInOrderAndRemovesByHandle) {
  Event<int> event;
  std::vector<std::string> calls;
  const auto a = event.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
  event.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
  event.Invoke(1);
  EXPECT_TRUE(event.Remove(a));
  EXPECT_FALSE(event.Remove(a));
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
  event.RemoveAll();
  EXPECT_FALSE(event.HasHandlers());
}

TEST(EventTest, HandlersMayChangeTheEventWhileItRuns) {
  Event<> event;
  std::vector<std::string> calls;
  EventHandle self, later, victim;
  self = event.Add([&] {
    calls.push_back("self");
    event.Remove(self);  // removes itself
    later = event.Add([&] { calls.push_back("later"); });
    event.Remove(victim);  // removes one that has not run yet in this call
  });
  event.Add([&] { calls.push_back("kept"); });
  victim = event.Add([&] { calls.push_back("victim"); });

  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "kept"}));  // added handler waits for the next call
  calls.clear();
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"kept", "later"}));

  // A handler that clears the event: nothing after it runs, and the event stays usable.
  event.Add([&] { event.RemoveAll(); });
  event.Add([&] { calls.push_back("never"); });
  calls.clear();
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"kept", "later"}));
  EXPECT_EQ(event.Count(), 0u);
}

TEST(EventTest, CopiesStartWithoutHandlers) {
  Event<> event;
  int calls = 0;
  event.Add([&] { ++calls; });
  Event<> copy = event;
  copy.Invoke();
  EXPECT_EQ(calls, 0);
  event.Invoke();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
