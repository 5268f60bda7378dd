#pragma once
// A button of the gameplay screen's action row, as tutorials and the actions manager reach it:
// switched on or off, and pressed.
class IGameplayActionButton {
 public:
  virtual ~IGameplayActionButton() = default;
  virtual void SetEnabled(bool on) = 0;
  virtual void Execute() = 0;
};
