#pragma once
// The actions of the main menu's buttons. In this form: Play, which starts the single-play level, and
// the free-gold offer.
class MenuActionUtility {
 public:
  MenuActionUtility() = delete;

  // Single play; closes every popup and goes to the gameplay screen.
  static void Play();
  // The free-gold offer: with a spin left every popup closes and the lucky wheel opens (the opener
  // sets its Button first); otherwise the rewarded-gold popup opens over whatever is open. Plays
  // "NewClick".
  static void LuckyWheelPopup();
};
