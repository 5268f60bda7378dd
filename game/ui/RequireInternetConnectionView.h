#pragma once
// The full screen that asks for an internet connection. While it is the current screen a routine
// ticks every 0.1 s and its close button answers nothing: the player waits for the connection.
// CloseForOnline lifts the offline ban and returns to the main screen. Nothing in the game shows it
// today. Main thread only.
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "game/core/BrindleBehaviour.h"
#include "game/core/GameView.h"

class RequireInternetConnectionView : public GameView<RequireInternetConnectionView> {
 public:
  static constexpr std::string_view ViewName = "RequireInternetConnectionView";

  RequireInternetConnectionView() = default;
  RequireInternetConnectionView(const RequireInternetConnectionView& other)
      : GameView(other), closeButton(other.closeButton), noInternetIcon(other.noInternetIcon) {}

  // Scene data.
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::GameObject> noInternetIcon;

  void OnViewOpen() override;
  void OnViewClose() override;
  // The offline ban lifted (ban 0, 60 s allowed, none used), then every popup closed and the main
  // screen shown.
  void CloseForOnline();

  void VisitRefs(engine::RefVisitor& v) override {
    GameView::VisitRefs(v);
    v(closeButton, noInternetIcon);
  }

 private:
  engine::Routine Wait();

  engine::EventHandle closeHandle{};
  bool listening = false;
};
