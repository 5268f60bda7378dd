#pragma once
// Keeps a full-screen panel inside the part of the display free of notches and rounded corners: the
// screen's safe area becomes the panel's anchors, refreshed whenever it changes (checked every frame),
// and applied once more 0.3 s after each enabling.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Routine.h"

class SafeArea : public engine::Behaviour {
 public:
  // The component's own layout rectangle, taken on creation.
  engine::Ref<engine::RectTransform> Panel;
  // The last safe area applied, in screen pixels; all zero until the first one.
  engine::Rect LastSafeArea;

  void VisitRefs(engine::RefVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Refresh();
  void ApplySafeArea(const engine::Rect& area);
  engine::Routine ApplyAfterDelay();
};
