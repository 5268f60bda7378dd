/*
 * Opens the popup through the gameplay navigation, doing nothing when there is none.
 */
#include "game/gameplay/powerups/AdsControlButton.h"

#include "game/ads/AdsControl.h"
#include "game/gameplay/GameplayNavigation.h"

void AdsControlButton::Act() {
  if (UINavigation* navigation = GameplayNavigation::Navigation()) navigation->OpenPopup<AdsControl>();
}
