#pragma once
// The circle behind a count badge, tinted in the found-box colour of the running level's location.
// The level may still be setting up when the badge shows: it tries once a frame, at most 50 times.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Graphic.h"

class AmountIndicatorBonusButtonView : public engine::Behaviour {
 public:
  AmountIndicatorBonusButtonView() = default;
  AmountIndicatorBonusButtonView(const AmountIndicatorBonusButtonView&) = default;

  engine::Ref<engine::Graphic> circle;

  static constexpr int kAttempts = 50;

 protected:
  void OnEnable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    engine::Behaviour::VisitRefs(v);
    v(circle);
  }

 private:
  engine::Routine Tint();
};
