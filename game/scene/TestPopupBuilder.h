#pragma once
// Scene data of the test popup: a dimmed backdrop that takes the touches behind it and a rounded
// "Content" card with a ribbon title, a line of text and a "ButtonClose" pill. Built inactive.
#include "engine/scene/GameObject.h"
#include "game/scene/TestPopupView.h"

class TestPopupBuilder {
 public:
  static TestPopupView* Build(engine::GameObject& popupsRoot);
};
