#pragma once
// Chooses what opens at the start of a level (tutorials, the rating request, the lucky wheel). In
// this form no start popup exists yet, so the start frees the wheel at once.
class GameplayViewsManager {
 public:
  GameplayViewsManager() = delete;

  static void ShowGameStartView();
  // No start popup for the rest of the run (the screenshot tool).
  static void NoPopups();
};
