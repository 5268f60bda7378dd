/*
 * Drives toasts on a headless app with simulated time and checks alpha, visibility and actions at
 * chosen moments. The moments follow from the half-second fades: a toast of d seconds starts to
 * fade out at d and is hidden at d + 0.5.
 */
#include "game/core/ToastMessageGlobal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "game/core/ToastMessageGlobal2.h"

namespace {

// Builds a banner with its background and text on child objects. The active state is set last, so
// a banner can start hidden as it would be between toasts.
template <class Toast>
Toast* MakeBanner(bool active) {
  auto* object = engine::GameObject::Create("Toast");
  auto* toast = object->AddComponent<Toast>();
  toast->image = engine::GameObject::Create("Background", object)->AddComponent<engine::Image>();
  toast->text = engine::GameObject::Create("Text", object)->AddComponent<engine::Text>();
  object->SetActive(active);
  return toast;
}

TEST(ToastMessageGlobalTest, FadesInShowsFadesOutThenHidesAndRunsTheAction) {
  engine::testing::HeadlessApp app;
  auto* toast = MakeBanner<ToastMessageGlobal>(false);
  int done = 0;
  ToastMessageGlobal::Show("Saved", 2.0f, [&] { ++done; });
  EXPECT_TRUE(toast->gameObject().activeSelf());  // the inactive banner was found and shown
  EXPECT_EQ(toast->text->text(), "Saved");
  EXPECT_FLOAT_EQ(toast->text->color().a, 0.0f);
  // Just past the 0.5 s fade-in, so both alphas have reached their end value.
  app.AdvanceTime(0.6);
  EXPECT_FLOAT_EQ(toast->text->color().a, 1.0f);
  EXPECT_FLOAT_EQ(toast->image->color().a, 1.0f);
  // Now at 2.2 s, inside the fade-out that runs from 2 s to 2.5 s; the object stays active and the
  // action is still pending.
  app.AdvanceTime(1.6);  // the wait started with the fade-in: now fading out
  EXPECT_LT(toast->text->color().a, 1.0f);
  EXPECT_TRUE(toast->gameObject().activeSelf());
  EXPECT_EQ(done, 0);
  // At 2.6 s the routine has ended.
  app.AdvanceTime(0.4);
  EXPECT_FALSE(toast->gameObject().activeSelf());
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(toast->IsShowing());
}

// The main screen's progress path has an instance banner of its own, found before the screen-wide one;
// a global message once went into that tooltip and the player never saw it.
TEST(ToastMessageGlobalTest, AGlobalMessageGoesOnTheScreenWideBannerNotAnInstanceOne) {
  engine::testing::HeadlessApp app;
  // The derived banner is created first and is active, so a search that took the first match of
  // the base type could pick it.
  auto* tooltip = MakeBanner<ToastMessageGlobal2>(true);
  auto* banner = MakeBanner<ToastMessageGlobal>(false);
  ToastMessageGlobal::Show("Profile saved", 2.0f);
  EXPECT_EQ(banner->text->text(), "Profile saved");
  EXPECT_TRUE(banner->gameObject().activeSelf());
  EXPECT_EQ(tooltip->text->text(), "");
}

TEST(ToastMessageGlobalTest, ASecondToastReplacesTheFirstAndOnlyItsActionRuns) {
  engine::testing::HeadlessApp app;
  auto* toast = MakeBanner<ToastMessageGlobal>(true);
  std::vector<std::string> ran;
  toast->Message("first", 1.0f, [&] { ran.push_back("first"); });
  // The first toast would end at 1.5 s, so at 0.7 s it is fully shown and its action has not run.
  app.AdvanceTime(0.7);
  toast->Message("second", 1.0f, [&] { ran.push_back("second"); });
  EXPECT_EQ(toast->text->text(), "second");
  EXPECT_FLOAT_EQ(toast->text->color().a, 0.0f);  // fades in again from transparent
  // Long enough for both toasts to end, had the first one not been stopped.
  app.AdvanceTime(5.0);
  EXPECT_EQ(ran, std::vector<std::string>{"second"});
}

TEST(ToastMessageGlobalTest, KillHidesAtOnceAndDropsTheAction) {
  engine::testing::HeadlessApp app;
  auto* toast = MakeBanner<ToastMessageGlobal2>(false);
  int done = 0;
  toast->Show("Hi", 1.0f, [&] { ++done; });
  // Halfway through the fade-in, so Kill has to reset a partly raised alpha.
  app.AdvanceTime(0.25);
  toast->Kill();
  EXPECT_FALSE(toast->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(toast->text->color().a, 0.0f);
  // Past the 1.5 s at which the action would have run.
  app.AdvanceTime(3.0);
  EXPECT_EQ(done, 0);
}

TEST(ToastMessageGlobalTest, ShowWithoutABannerLogsAndShowsNothing) {
  engine::testing::HeadlessApp app;
  // The missing banner is thrown and caught inside Show, so the call returns normally and leaves
  // only the log entry.
  ToastMessageGlobal::Show("lost", 1.0f);
  EXPECT_TRUE(app.log().Contains("ShowToastMessage"));
}

}  // namespace
