#pragma once
// A game mode's result panel inside the level-complete popup: shown with its closing sequence
// (Animate) and hidden (ShutDown).
class ICompleteView {
 public:
  virtual ~ICompleteView() = default;
  virtual void Animate() = 0;
  virtual void ShutDown() = 0;
  // The back key while the panel shows.
  virtual void OnBackClick() = 0;
};
