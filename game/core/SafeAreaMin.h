#pragma once
// Keeps the upper-right corner of a panel inside the screen's safe area (below a notch, left of a
// rounded corner) and leaves its lower-left anchor as the scene set it; refreshed whenever the safe
// area changes.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"

class SafeAreaMin : public engine::Behaviour {
 public:
  // The component's own layout rectangle, taken on creation.
  engine::Ref<engine::RectTransform> Panel;
  // The last safe area applied, in screen pixels; all zero until the first one.
  engine::Rect LastSafeArea;

  void VisitRefs(engine::RefVisitor& visitor) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Refresh();
  void ApplySafeArea(const engine::Rect& area);
};
