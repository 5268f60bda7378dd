/*
 * Turns a click into a state change, two short animations and a listener call. Both the click and
 * outside callers go through the same setter, but only the click tells the listeners. The running
 * tweens are kept so that the next change can stop them first.
 */
#include "game/core/ToggleButton.h"

#include "engine/tween/Tweens.h"
#include "game/core/TweenShortcuts.h"

namespace {
constexpr float kSwitchSeconds = 0.2f;

void StopQuietly(std::shared_ptr<engine::Tween>& tween) {
  try {
    if (tween) tween->Kill(false);
  } catch (...) {
    // A tween that cannot be stopped is left to finish; the new one takes over.
  }
  tween.reset();
}
}  // namespace

void ToggleButton::Start() {
  if (engine::Button* b = button.Get()) {
    // The click handler holds a weak reference, so a click after this component is destroyed does
    // nothing.
    engine::Ref<ToggleButton> self(this);
    b->onClick().Add([self] {
      if (ToggleButton* t = self.Get()) t->OnClick();
    });
  }
}

void ToggleButton::OnClick() {
  const bool next = !current;
  // The state is set before the listeners run, so Value() already agrees with what they are told.
  SetValue(next);
  listeners.Invoke(next);
}

void ToggleButton::SetValue(bool value) {
  current = value;
  // The old slide is stopped first; otherwise two tweens would pull the knob towards different
  // anchors.
  StopQuietly(currentAnim);
  engine::RectTransform* anchor = (value ? onPosition : offPosition).Get();
  if (engine::RectTransform* knob = buttonImage.Get(); knob && anchor) {
    currentAnim = engine::Tweens::LocalMove(*knob, anchor->localPosition(), kSwitchSeconds);
  }
  StopQuietly(currentAnimColor);
  if (engine::Image* bg = image.Get()) currentAnimColor = TweenShortcuts::Color(*bg, value ? onColor : offColor, kSwitchSeconds);
}

engine::EventHandle ToggleButton::AddValueListener(std::function<void(bool)> listener) {
  return listeners.Add(std::move(listener));
}

void ToggleButton::RemoveValueListener(engine::EventHandle listener) { listeners.Remove(listener); }

void ToggleButton::VisitRefs(engine::RefVisitor& visitor) {
  engine::Behaviour::VisitRefs(visitor);
  visitor(button, image, onPosition, buttonImage, offPosition);
}
