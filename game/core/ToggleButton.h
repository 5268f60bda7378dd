#pragma once
// An on/off switch: a tap flips the state, slides the knob to the on or off anchor and tints the
// background, then tells the value listeners.
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/render/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class ToggleButton : public engine::Behaviour {
 public:
  engine::Color offColor{0.2169811f, 0.2169811f, 0.2169811f, 1.0f};
  engine::Color onColor{0.2169811f, 0.2169811f, 0.2169811f, 1.0f};
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::RectTransform> onPosition;
  engine::Ref<engine::RectTransform> buttonImage;  // the knob
  engine::Ref<engine::RectTransform> offPosition;

  bool Value() const { return current; }
  // Sets the state and animates to it (also when unchanged); the listeners are not called.
  void SetValue(bool value);
  engine::EventHandle AddValueListener(std::function<void(bool)> listener);
  void RemoveValueListener(engine::EventHandle listener);

  void VisitRefs(engine::RefVisitor& visitor) override;

 protected:
  void Start() override;

 private:
  void OnClick();

  bool current = false;
  std::shared_ptr<engine::Tween> currentAnim;
  std::shared_ptr<engine::Tween> currentAnimColor;
  engine::Event<bool> listeners;
};
