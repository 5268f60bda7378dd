/*
 * Extends Selectable with a value, its range and a direction. The public value setters share one
 * private Set and differ in whether listeners hear of the change. The direction is split into an
 * axis and a reversed flag, which drawing and dragging both use, so the two stay consistent.
 */
#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along the slider; the fill
// rectangle and the handle follow the value.
#include "engine/core/Event.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue() const { return min_; }
  void SetMinValue(float v);
  float maxValue() const { return max_; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool v);
  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  // Moves the fill and handle but sends no event, which lets a listener write a value back without
  // calling itself again.
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  // Takes a fraction from 0 to 1, clamps it and notifies as SetValue does.
  void SetNormalizedValue(float v);
  Event<float>& onValueChanged() { return onValueChanged_; }

  Direction direction() const { return direction_; }
  void SetDirection(Direction d);
  RectTransform* fillRect() const { return fill_.Get(); }
  void SetFillRect(RectTransform* r);
  RectTransform* handleRect() const { return handle_.Get(); }
  void SetHandleRect(RectTransform* r);

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void VisitRefs(RefVisitor& v) override;

 protected:
  void OnEnable() override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& data);
  // 0 is x, 1 is y.
  int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
  // True when the minimum lies at the right or the top, the ends where the coordinates are
  // highest.
  bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

  // min_ may be above max_; Set sorts the two before clamping.
  float min_ = 0.f, max_ = 1.f, value_ = 0.f;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  Ref<RectTransform> fill_;
  Ref<RectTransform> handle_;
  Event<float> onValueChanged_;
};

}  // namespace engine
