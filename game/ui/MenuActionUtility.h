#pragma once
// The actions of the main menu's buttons. In this form: Play, which starts the single-play level.
class MenuActionUtility {
 public:
  MenuActionUtility() = delete;

  // Single play; closes every popup and goes to the gameplay screen.
  static void Play();
};
