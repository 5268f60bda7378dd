#pragma once
// The actions of the main menu's buttons. In this form: Play, which starts the single-play level, and
// the lucky-wheel offer.
class MenuActionUtility {
 public:
  MenuActionUtility() = delete;

  // Single play; closes every popup and goes to the gameplay screen.
  static void Play();
  // The lucky-wheel offer: the lucky wheel when a spin is available, else the rewarded-gold popup;
  // both come with the economy's popups, so for now the offer is only announced. Plays "NewClick".
  static void LuckyWheelPopup();
};
