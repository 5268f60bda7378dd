#pragma once
// A full screen as the screen switch sees it: its id and the hooks run when it becomes current,
// when another screen replaces it and for the back key. The navigator registers it as a screen.
#include <string>

#include "game/core/BrindleBehaviour.h"
#include "game/core/IGameView.h"

class GameplayScreen : public BrindleBehaviour, public IGameView {
 public:
  std::string ViewId() const override = 0;
  void OnViewOpen() override {}
  void OnViewClose() override {}
  void OnBackClick() override {}

 protected:
  GameplayScreen() = default;
  GameplayScreen(const GameplayScreen&) = default;
};
