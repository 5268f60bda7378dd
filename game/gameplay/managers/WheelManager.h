#pragma once
// The manager-list entry that sets the letter wheel up when it is switched on at a level's set-up
// and tears it down when it is switched off as the gameplay screen closes.
#include "engine/scene/Ref.h"
#include "game/gameplay/GameplayObject.h"
#include "game/gameplay/ui/WheelView.h"

class WheelManager : public GameplayObject<WheelManager> {
 public:
  WheelManager() = default;
  WheelManager(const WheelManager&) = default;

  // Scene data.
  engine::Ref<WheelView> wheelView;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    GameplayObject::VisitRefs(v);
    v(wheelView);
  }
};
