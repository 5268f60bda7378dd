#pragma once
// Limits what the children of this object show, and where they can be touched, to this object's
// rectangle (its axis-aligned bounds on screen). The object's own graphic is drawn unless
// showMaskGraphic is off.
#include "engine/scene/Behaviour.h"

namespace engine {

class Mask : public Behaviour {
 public:
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine
