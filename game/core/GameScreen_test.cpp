/*
 * Runs a table of show and hide calls against a real screen in a headless app. Each case is
 * checked twice, in the frame of the call and after its tweens have ended, for position, alpha and
 * touch handling. The number of transition events is compared at the end.
 */
#include "game/core/GameScreen.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace {

using Type = GameScreen::TransitionInfo::Type;

// The 0.25 second duration has to stay below the 0.5 seconds that the check loop advances, or the
// end state would be read too early.
GameScreen::TransitionInfo Animated(Type type) {
  GameScreen::TransitionInfo info;
  info.animate = true;
  info.animationType = type;
  info.animationDuration = 0.25f;
  return info;
}

struct State {
  float x;
  float alpha;
  // True even at alpha 0 when a fade show begins, because the switches are set before the tween
  // starts.
  bool blocks;  // interactable and blocking touches together
};

struct TransitionCase {
  const char* name;
  GameScreen::TransitionInfo show;
  GameScreen::TransitionInfo hide;
  std::function<void(GameScreen&, engine::testing::HeadlessApp&)> act;
  State atOnce;  // in the frame of the call
  State atEnd;   // once every tween has ended
  int transitions;
};

TEST(GameScreenTest, Transitions) {
  // Also fills the side of a case that its action does not use.
  GameScreen::TransitionInfo instant;  // animate false
  GameScreen::TransitionInfo noAnimationButSwipe = instant;
  noAnimationButSwipe.animationType = Type::Swipe;
  const std::vector<TransitionCase> cases = {
      {"not animated: at once whatever the type", noAnimationButSwipe, noAnimationButSwipe,
       [](GameScreen& s, auto&) { s.Hide(false, false); }, {0, 0, false}, {0, 0, false}, 1},
      {"immediate fade hide: hidden at once", instant, Animated(Type::Fade),
       [](GameScreen& s, auto&) { s.Hide(false, true); }, {0, 0, false}, {0, 0, false}, 1},
      {"fade hide ends hidden and lets touches through", instant, Animated(Type::Fade),
       [](GameScreen& s, auto&) { s.Hide(false, false); }, {0, 1, true}, {0, 0, false}, 1},
      {"fade show starts transparent", Animated(Type::Fade), instant,
       [](GameScreen& s, auto&) { s.Show(false, false); }, {0, 0, true}, {0, 1, true}, 1},
      {"backward swipe in comes from the left", Animated(Type::Swipe), instant,
       [](GameScreen& s, auto&) { s.Show(true, false); }, {-1080, 1, true}, {0, 1, true}, 1},
      {"forward swipe out leaves to the left, then hidden", instant, Animated(Type::Swipe),
       [](GameScreen& s, auto&) { s.Hide(false, false); }, {0, 1, true}, {-1080, 0, false}, 1},
      {"backward swipe out leaves to the right", instant, Animated(Type::Swipe),
       [](GameScreen& s, auto&) { s.Hide(true, false); }, {0, 1, true}, {1080, 0, false}, 1},
      {"a show retargeting a running swipe hide stays visible", Animated(Type::Swipe), Animated(Type::Swipe),
       [](GameScreen& s, engine::testing::HeadlessApp& app) {
         // After 0.1 of 0.25 seconds the hide's tween and its hiding step are still pending. If
         // the show did not drop them, the screen would end with alpha 0.
         s.Hide(false, false);
         app.AdvanceTime(0.1);
         s.Show(false, true);
       },
       {0, 1, true}, {0, 1, true}, 2},
      {"a swipe show during a fade hide stays visible", Animated(Type::Swipe), Animated(Type::Fade),
       [](GameScreen& s, engine::testing::HeadlessApp& app) {
         // Here the two tweens are of different types, alpha and x position, so the show must stop
         // the earlier one whichever type it has itself.
         s.Hide(false, false);
         app.AdvanceTime(0.1);
         s.Show(false, true);
       },
       {0, 1, true}, {0, 1, true}, 2},
  };
  for (const TransitionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new app and screen for each case keep positions and running tweens from carrying over.
    engine::testing::HeadlessApp app;
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    engine::GameObject* screenObject = engine::GameObject::Create("Screen", canvas);
    // Stretched anchors with a zero size delta give the screen its canvas's size, and a swipe
    // travels exactly that width.
    screenObject->transform().SetAnchors(engine::Vector2{0, 0}, engine::Vector2{1, 1});
    screenObject->transform().SetSizeDelta(engine::Vector2{});
    auto* screen = screenObject->AddComponent<GameScreen>();
    app.Step();  // lays the canvas out: the screen is 1080 wide
    screen->showTransition = c.show;
    screen->hideTransition = c.hide;
    int transitions = 0;
    // Attached after the assignments above, since assigning a whole TransitionInfo also assigns
    // its onTransition.
    screen->showTransition.onTransition.Add([&] { ++transitions; });
    screen->hideTransition.onTransition.Add([&] { ++transitions; });

    c.act(*screen, app);
    // The first pass runs before any further time passes. The advance at the end of its body then
    // lets the tweens finish for the second pass.
    for (const auto& [state, label] : {std::pair{c.atOnce, "at once"}, std::pair{c.atEnd, "at the end"}}) {
      SCOPED_TRACE(label);
      EXPECT_FLOAT_EQ(screen->RectT()->anchoredPosition().x, state.x);
      EXPECT_FLOAT_EQ(screen->CG().alpha(), state.alpha);
      EXPECT_EQ(screen->CG().blocksRaycasts(), state.blocks);
      EXPECT_EQ(screen->CG().interactable(), state.blocks);
      app.AdvanceTime(0.5);
    }
    // The event is raised by the call itself, not by the tween's end, so a hide interrupted by a
    // show still counts and gives 2.
    EXPECT_EQ(transitions, c.transitions);
  }
}

}  // namespace
