#pragma once
// The progress popup (a scrolling list of country cards with their location thumbnails) and the
// location popup its thumbnails open (the location's full picture with its names).
#include "engine/scene/GameObject.h"

class ProgressPopupView;
class LocationPopupView;

class ProgressPopupBuilder {
 public:
  static ProgressPopupView* Build(engine::GameObject& popupLayer);
  static LocationPopupView* BuildLocationPopup(engine::GameObject& popupLayer);
};
