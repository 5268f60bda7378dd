/*
 * Passes a tap through a chain of guards before asking UINavigation for the popup; an exception
 * from there is logged and becomes false.
 */
#include "game/scene/services/BrilliancePopupOpener.h"

#include <exception>

#include "game/core/AudioService.h"
#include "game/core/DescriptiveError.h"
#include "game/core/UINavigation.h"
#include "game/services/BrilliancePopupView.h"
#include "game/ui/MenuActionUtility.h"

namespace BrilliancePopupOpener {

bool Open() {
  if (MenuActionUtility::MenuLocked) return false;
  UINavigation* navigation = UINavigation::FindInstance();
  if (!navigation || navigation->IsAnyPopupOpen()) return false;
  IGameView* screen = navigation->CurrentScreen();
  if (!screen || screen->ViewId() != "MainView") return false;
  try {
    navigation->OpenPopup<BrilliancePopupView>();
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "BrilliancePopupOpener.Open");
    return false;
  }
  // Comes after the opening, so a refused or failed tap stays silent; a missing AudioService does
  // not change the result.
  if (auto* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::NewClick);
  return true;
}

}  // namespace BrilliancePopupOpener
