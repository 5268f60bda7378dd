#pragma once
// A popup of the game as the navigator sees it: its id (the class name without namespace), opening
// with the opener's close callback (or none), closing, and the back button while it is on top.
#include <functional>
#include <string>

class IGamePopupView {
 public:
  virtual ~IGamePopupView() = default;
  virtual std::string ViewId() const = 0;
  virtual void Initialize() = 0;
  virtual void OnViewOpen(std::function<void()> outCallback) = 0;
  virtual void OnViewClose() = 0;
  virtual void OnBackClick() = 0;
};
