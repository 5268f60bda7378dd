#pragma once
// A full screen of the game as the navigator sees it: its id (the class name without namespace) and
// the three moments the navigator tells it about.
#include <string>

class IGameView {
 public:
  virtual ~IGameView() = default;
  virtual std::string ViewId() const = 0;
  virtual void OnViewOpen() = 0;
  virtual void OnViewClose() = 0;
  virtual void OnBackClick() = 0;
};
