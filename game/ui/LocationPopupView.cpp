/*
 * Shows one location's picture full size and lays its names over it after a delay. Initialize
 * swaps in the picture and starts ShowNames, which reads the background data stored by that same
 * call. The exit flag links the rest: OnEnable clears it, Close and OnDisable set it, and
 * ShowNames checks it after its wait. Close only starts the fade; the popup leaves the navigation
 * once that fade completes.
 */
#include "game/ui/LocationPopupView.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/content/AppBackground.h"
#include "game/content/BackgroundImages.h"
#include "game/content/WorldTourData.h"
#include "game/core/DescriptiveError.h"
#include "game/ui/MenuDisplayUtility.h"

void LocationPopupView::OnEnable() {
  PopupView::OnEnable();
  if (button) {
    // The handler holds a Ref instead of a bare this, so a click that finds the popup gone does
    // nothing.
    engine::Ref<LocationPopupView> self(this);
    click = button->onClick().Add([self] {
      if (LocationPopupView* popup = self.Get()) popup->Close();
    });
  }
  MenuDisplayUtility::HideHeader();
  exit = false;
}

void LocationPopupView::OnDisable() {
  MenuDisplayUtility::ShowHeader();
  if (button && click) button->onClick().Remove(*click);
  click.reset();
  exit = true;
  StopAllRoutines();
  PopupView::OnDisable();
}

void LocationPopupView::Initialize(std::shared_ptr<Location> place) {
  location = std::move(place);
  if (!location) return;
  if (canvasGroup) engine::Tweens::Fade(*canvasGroup, 1.f, 0.5f)->OnComplete([] { engine::Resources::UnloadUnusedAssets(); });
  data = AppBackground::Get(location);
  FlashText::DestroyAll();
  // A second Initialize on the same popup replaces the earlier picture; without this the pictures
  // would pile up under the wrapper.
  if (current) engine::Destroy(&current->gameObject());
  current = nullptr;
  if (pictureTemplate && wrapper) {
    engine::RawImage* picture = engine::Instantiate(*pictureTemplate, wrapper.Get());
    picture->gameObject().SetAsFirstSibling();
    picture->gameObject().SetActive(true);
    // A picture not on the device yet leaves the country's gradient showing.
    std::shared_ptr<engine::Texture> texture = BackgroundImages::GetBackground(location->BackgroundId);
    picture->SetTexture(texture ? texture : data.Gradient);
    picture->SetColor(engine::Color::white);
    current = picture;
  }
  StartRoutine(ShowNames());
}

engine::Routine LocationPopupView::ShowNames() {
  co_await engine::WaitForSeconds(kNamesAfterSeconds);
  // Close sets the flag while the popup is still fading for 0.2 s, so a wait that ends during the
  // fade must not add names.
  if (exit) co_return;
  if (data.LocationName.empty()) {
    try {
      // The country name is worked out only when the background data brought none. If GetCountry
      // throws, the error is logged and neither text appears, not even the explanation.
      data.LocationName = GetCountry(*location);
    } catch (...) {
      DescriptiveError::Log(std::current_exception(), "LocationPopupView.ShowNames");
      co_return;
    }
  }
  if (!flashTextTemplate || !wrapper) co_return;
  auto place = [&](const engine::Ref<engine::RectTransform>& anchor, const std::string& value) {
    // A missing anchor drops only its own text; the other one is still placed.
    if (!anchor) return;
    FlashText* flash = engine::Instantiate(*flashTextTemplate, wrapper.Get());
    flash->gameObject().SetActive(true);
    flash->transform().SetPosition(anchor->position());
    flash->FadeIn(value);
  };
  place(titlePosition, data.LocationName);
  place(textPosition, data.LocationExplanation);
}

void LocationPopupView::Close() {
  exit = true;
  // Captures nothing and looks the navigation up when it runs, so it does not depend on the popup
  // still existing at the end of the fade.
  auto closeTop = [] {
    if (UINavigation* navigation = UINavigation::FindInstance()) navigation->ClosePopup();
  };
  if (!canvasGroup) {
    closeTop();
    return;
  }
  engine::Tweens::Fade(*canvasGroup, 0.f, 0.2f)->OnComplete(closeTop);
}

std::string LocationPopupView::GetCountry(const Location& location) {
  // Checked before the name, so a location lacking both throws instead of returning an empty
  // string.
  if (location.CountryName.empty())
    throw std::runtime_error(std::to_string(location.LocationId) + " country name empty");
  if (location.Name.empty()) return "";
  // A tour country's name text is the one its internal name spells; a place outside the tour
  // shows the internal name.
  if (location.Country) return WorldTourData::GetCountryName(location.Country);
  return location.CountryName;
}
