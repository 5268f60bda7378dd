#pragma once
// A location's full background picture, opened from its thumbnail in the progress popup or on an
// expedition card; 2 s after it opens the country's and the location's names fade in over it,
// unless it was closed first. A tap anywhere closes it. Main thread.
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "game/content/BackgroundImage.h"
#include "game/content/Location.h"
#include "game/core/PopupView.h"
#include "game/ui/FlashText.h"

class LocationPopupView : public PopupView<LocationPopupView> {
 public:
  static constexpr std::string_view ViewName = "LocationPopupView";
  static constexpr float kNamesAfterSeconds = 2.f;

  LocationPopupView() = default;
  LocationPopupView(const LocationPopupView&) = default;

  // Scene data: the picture template (made under `wrapper`, behind the rest), the flash-text
  // template with its two anchors, the close area and the popup's alpha.
  engine::Ref<engine::RawImage> pictureTemplate;
  engine::Ref<engine::GameObject> wrapper;
  engine::Ref<FlashText> flashTextTemplate;
  engine::Ref<engine::RectTransform> titlePosition, textPosition;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::CanvasGroup> canvasGroup;

  std::shared_ptr<Location> location;
  engine::Ref<engine::RawImage> current;
  BackgroundImage data;
  bool exit = false;

  using PopupView::Initialize;
  // Shows the location's picture and, after 2 s, its names.
  void Initialize(std::shared_ptr<Location> place);
  // Fades out, then closes the top popup.
  void Close();
  // The localised name of the location's country (its internal name outside the tour); empty for
  // a location without a name. Throws std::runtime_error when the location has no country name.
  static std::string GetCountry(const Location& location);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    PopupView::VisitRefs(v);
    v(pictureTemplate, wrapper, flashTextTemplate, titlePosition, textPosition, button, canvasGroup, current);
  }

 private:
  engine::Routine ShowNames();

  std::optional<engine::EventHandle> click;
};
