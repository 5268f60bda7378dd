#pragma once
// A full screen as the screen switch sees it: its id and the hooks run when it becomes current,
// when another screen replaces it and for the back key.
#include <string>

#include "game/core/BrindleBehaviour.h"

class GameplayScreen : public BrindleBehaviour {
 public:
  virtual std::string ViewId() const = 0;
  virtual void OnViewOpen() {}
  virtual void OnViewClose() {}
  virtual void OnBackClick() {}

 protected:
  GameplayScreen() = default;
  GameplayScreen(const GameplayScreen&) = default;
};
