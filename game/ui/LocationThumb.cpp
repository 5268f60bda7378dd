/*
 * Shows a location's thumbnail, either locked or revealed, and opens the full picture on a tap.
 * Initialize decides between the two states; Reveal applies the picture and records in
 * revealResult whether there was one. That result and the download flag decide whether Initialize
 * or a later OnEnable starts Download, which ends by calling Reveal again.
 */
#include "game/ui/LocationThumb.h"

#include <utility>

#include "engine/render/Color.h"
#include "engine/scene/Waits.h"
#include "game/content/BackgroundImageService.h"
#include "game/content/BackgroundImages.h"
#include "game/core/UINavigation.h"
#include "game/storage/LSh.h"
#include "game/ui/LocationPopupView.h"

bool LocationThumb::IsAhead(const Location& location, const Location* current, int currentLevel) {
  // With a current location ending at level 40 and this one spanning 41 to 60, level 38 gives true
  // and level 41 gives false. Without a current location nothing counts as ahead.
  return current && location.EndLevel > current->EndLevel && currentLevel < location.StartLevel;
}

bool LocationThumb::Initialize(std::shared_ptr<Location> place, const Location* current, bool revealNow,
                               bool mayDownload) {
  location = std::move(place);
  download = mayDownload;
  if (!location) return true;
  // Returns true though nothing is shown, so the caller does not take a locked location for one
  // with a missing picture.
  if (!revealNow && IsAhead(*location, current, LSh::CurrentLevel())) return true;
  const bool shown = Reveal();
  // Already on the screen: the missing picture is fetched now rather than at the next showing.
  if (!shown && download && gameObject().activeInHierarchy()) StartRoutine(Download());
  return shown;
}

bool LocationThumb::Reveal() {
  std::shared_ptr<engine::Texture> thumb = location ? BackgroundImages::GetThumb(location->BackgroundId) : nullptr;
  // Without its picture the thumbnail keeps its placeholder colour.
  if (image) {
    if (thumb) image->SetColor(engine::Color::white);
    image->SetTexture(thumb);
  }
  if (lockImage) lockImage->SetActive(false);
  if (button) {
    // Reveal runs again after a download; without clearing first, one tap would call Show twice.
    button->onClick().RemoveAll();
    engine::Ref<LocationThumb> self(this);
    button->onClick().Add([self] {
      if (LocationThumb* thumb = self.Get()) thumb->Show();
    });
  }
  reveal = true;
  revealResult = thumb != nullptr;
  return revealResult;
}

void LocationThumb::OnEnable() {
  BrindleBehaviour::OnEnable();
  // Picks up a fetch that could not start while the object was inactive, or that OnDisable stopped
  // before it finished.
  if (reveal && !revealResult && download) StartRoutine(Download());
}

void LocationThumb::OnDisable() {
  StopAllRoutines();
  BrindleBehaviour::OnDisable();
}

engine::Routine LocationThumb::Download() {
  co_await WaitForTask(BackgroundImageService::DownloadForce(-1, location), 0);
  co_await engine::WaitForSeconds(0.5f);
  // Cleared whether or not the picture arrived, so a failed fetch is not repeated at each showing
  // until Initialize allows it again.
  download = false;
  Reveal();
}

void LocationThumb::Show() {
  UINavigation* navigation = Navigation();
  if (!navigation || !location) return;
  navigation->OpenPopup<LocationPopupView>();
  if (LocationPopupView* popup = navigation->GetPopup<LocationPopupView>()) popup->Initialize(location);
}
