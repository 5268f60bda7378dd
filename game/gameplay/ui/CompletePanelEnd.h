#pragma once
// The close of a mode's result panel that pays nothing at its end: the logo shows after a wait, then
// every popup closes and the main screen returns in the menu's end-of-game mode. It runs on the tween
// clock, since closing the popups hides the panel, which would stop a routine of its own halfway.
class CompletePanelEnd {
 public:
  CompletePanelEnd() = delete;

  static void After(float logoDelaySeconds, float endDelaySeconds);
};
