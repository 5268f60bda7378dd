#pragma once
// The expedition area of the challenge hub: it holds the carousel and, each time the hub opens,
// rebuilds it out of sight before showing it. Main thread only.
#include "engine/scene/Ref.h"
#include "game/core/BrindleSingleton.h"
#include "game/modes/ExpeditionCarousel.h"

class ExpeditionBox : public BrindleSingleton<ExpeditionBox> {
 public:
  ExpeditionBox() = default;
  ExpeditionBox(const ExpeditionBox&) = default;

  // Scene data.
  engine::Ref<ExpeditionCarousel> exp;

 protected:
  void OnEnable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleSingleton::VisitRefs(v);
    v(exp);
  }

 private:
  engine::Routine Show();
};
