#pragma once
// Scene data of the two test screens: a full-screen gradient with soft bubbles, a title card and three
// pill buttons ("ButtonNext", "ButtonPopup", "ButtonLoading") inside a safe-area panel, and a
// GameScreen that swipes the screen in from the right and out to the left in 0.4 s.
#include <string>

#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameScreen.h"
#include "game/scene/TestScreenView.h"
#include "game/scene/TestSecondScreenView.h"

class TestScreenBuilder {
 public:
  struct Pair {
    TestScreenView* first = nullptr;
    TestSecondScreenView* second = nullptr;
  };
  // Both screens; the first is drawn over the second, so the first switch (first -> second) shows
  // the first screen swiping out.
  static Pair BuildPair(engine::GameObject& screensRoot);
  static TestScreenView* BuildFirst(engine::GameObject& screensRoot);
  static TestSecondScreenView* BuildSecond(engine::GameObject& screensRoot);

  // The swipe of both screens.
  static GameScreen::TransitionInfo Swipe();

 private:
  struct Look {
    std::string title;
    std::string subtitle;
    engine::Color bottom;
    engine::Color top;
    engine::Color accent;
    std::string nextCaption;
  };
  // The screen object with its children and GameScreen; the caller adds the view.
  static engine::GameObject* BuildObjects(engine::GameObject& screensRoot, const std::string& name, const Look& look);
};
