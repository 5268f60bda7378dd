/*
 * Builds both test screens from one shared layout, with a Look supplying the texts and colours
 * that differ. BuildObjects creates the background, bubbles, card, buttons and the GameScreen with
 * its transitions; BuildFirst and BuildSecond then add their own view component to the same
 * object. The bubbles lie outside the safe-area panel, while the card and buttons lie inside it.
 */
#include "game/scene/TestScreenBuilder.h"

#include "engine/ui/FilledCircle.h"
#include "engine/ui/Shape.h"
#include "game/core/SafeArea.h"
#include "game/scene/SceneWidgets.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Returned by value, so each screen's show and hide transitions hold separate copies and changing
// one leaves the others alone.
GameScreen::TransitionInfo TestScreenBuilder::Swipe() {
  GameScreen::TransitionInfo info;
  info.animate = true;
  info.animationType = GameScreen::TransitionInfo::Type::Swipe;
  info.animationDuration = 0.4f;
  info.animationStyle = UIAnimation::Style::EaseOut;
  return info;
}

GameObject* TestScreenBuilder::BuildObjects(GameObject& screensRoot, const std::string& name, const Look& look) {
  GameObject* screen = SceneWidgets::Stretched(name, &screensRoot);
  // The backdrop takes touches, so nothing beneath a visible screen can be tapped.
  SceneWidgets::GradientPanel(SceneWidgets::Stretched("Background", screen), look.bottom, look.top, 0);

  // Soft bubbles drifting over the gradient.
  const struct {
    Vector2 at;
    float size;
    float alpha;
  } bubbles[] = {{{-380, 700}, 260, 0.22f}, {{420, 560}, 180, 0.18f}, {{-300, -640}, 200, 0.16f},
                 {{390, -780}, 320, 0.20f}, {{40, 860}, 90, 0.25f}};
  // Positions are offsets from the screen's centre, with y pointing up: the first bubble, 260 wide
  // at x = -380, spans -510 to -250. Touches are turned off so that the bubbles cannot intercept
  // them.
  for (const auto& b : bubbles) {
    GameObject* bubble = SceneWidgets::Centered("Bubble", screen, b.at, Vector2{b.size, b.size});
    auto* circle = bubble->AddComponent<engine::FilledCircle>();
    circle->SetColor(Color::white.WithAlpha(b.alpha));
    circle->SetRaycastTarget(false);
  }

  GameObject* safe = SceneWidgets::Stretched("SafeArea", screen);
  safe->AddComponent<SafeArea>();

  GameObject* card = SceneWidgets::FromTop("TitleCard", safe, 260, Vector2{880, 420});
  SceneWidgets::Card(card, SceneWidgets::Palette::Card(), 72, 16, 0.10f);
  // Half of the 140 unit badge rises above the card, so its centre sits exactly on the card's top
  // edge. The title starts at 110, clear of the badge's lower half, which ends at 70.
  GameObject* badge = SceneWidgets::FromTop("Badge", card, -70, Vector2{140, 140});
  auto* badgeCircle = badge->AddComponent<engine::FilledCircle>();
  badgeCircle->SetColor(look.accent);
  badgeCircle->SetRaycastTarget(false);
  SceneWidgets::Label(SceneWidgets::Stretched("Star", badge), "★", 80, Color::white, true);
  SceneWidgets::Label(SceneWidgets::FromTop("Title", card, 110, Vector2{820, 130}), look.title, 96,
                      SceneWidgets::Palette::Ink(), true);
  SceneWidgets::Label(SceneWidgets::FromTop("Subtitle", card, 250, Vector2{820, 80}), look.subtitle, 46,
                      SceneWidgets::Palette::Muted());

  // The three buttons stand 220 units apart, and their default height of 168 leaves gaps of 52. No
  // click handlers are attached here and the returned buttons are not kept, so the object names
  // are what identifies them afterwards.
  SceneWidgets::PillButton("ButtonNext", safe, 860, look.nextCaption, Color::FromRgb(0x3FA7D6),
                           Color::FromRgb(0x7FD0EE));
  SceneWidgets::PillButton("ButtonPopup", safe, 1080, "Open popup", Color::FromRgb(0xF08A7E), Color::FromRgb(0xF9B8A0));
  SceneWidgets::PillButton("ButtonLoading", safe, 1300, "Show loading", Color::FromRgb(0x8C7CF0),
                           Color::FromRgb(0xB7A9F7));

  auto* transitions = screen->AddComponent<GameScreen>();
  transitions->showTransition = Swipe();
  transitions->hideTransition = Swipe();
  return screen;
}

TestScreenView* TestScreenBuilder::BuildFirst(GameObject& screensRoot) {
  // The values fill Look by position: title, subtitle, bottom, top, accent, next caption. Three
  // neighbouring fields are colours, so swapping them still compiles but changes the screen.
  const Look look{"Meadow", "The first test screen", Color::FromRgb(0xBFE6D0), Color::FromRgb(0xE3F4FB),
                  Color::FromRgb(0x45B27A), "Next screen"};
  return BuildObjects(screensRoot, "TestScreenView", look)->AddComponent<TestScreenView>();
}

TestSecondScreenView* TestScreenBuilder::BuildSecond(GameObject& screensRoot) {
  const Look look{"Sunset", "The second test screen", Color::FromRgb(0xF9C6B8), Color::FromRgb(0xFDEBDD),
                  Color::FromRgb(0xF08A7E), "Back to Meadow"};
  return BuildObjects(screensRoot, "TestSecondScreenView", look)->AddComponent<TestSecondScreenView>();
}

TestScreenBuilder::Pair TestScreenBuilder::BuildPair(GameObject& screensRoot) {
  Pair pair;
  // Creation order decides the order of the children under `screensRoot`; swapping these two lines
  // would put the second screen on top.
  pair.second = BuildSecond(screensRoot);
  pair.first = BuildFirst(screensRoot);
  return pair;
}
