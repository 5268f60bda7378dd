#pragma once
// One country on the world map: its region item (named exactly like the country) with a label and
// the pin the flight starts from or lands on.
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/BrindleBehaviour.h"

class MapLocation : public BrindleBehaviour {
 public:
  MapLocation() = default;
  MapLocation(const MapLocation&) = default;

  int CountryId = 0;
  engine::Ref<engine::Text> Text;
  engine::Ref<engine::RectTransform> LocationPin;

 protected:
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleBehaviour::VisitRefs(v);
    v(Text, LocationPin);
  }
};
