/*
 * Chooses the popup for a press by whether a spin is left; without a navigation the press does
 * nothing.
 */
#include "game/gameplay/powerups/LuckyWheelButton.h"

#include "game/economy/FreeGoldConfig.h"
#include "game/economy/HundoRewardedPopupView.h"
#include "game/economy/LuckyWheelPopupView.h"
#include "game/gameplay/GameplayNavigation.h"

void LuckyWheelButton::Act() {
  UINavigation* navigation = GameplayNavigation::Navigation();
  if (!navigation) return;
  if (FreeGoldConfig::HasSpin()) {
    // Set before the open call, so the button is already in place for the popup.
    LuckyWheelPopupView::Button = button;
    navigation->OpenPopup<LuckyWheelPopupView>();
  } else {
    navigation->OpenPopup<HundoRewardedPopupView>();
  }
}
