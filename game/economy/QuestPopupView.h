#pragma once
// The daily quest's screen: the day's progress toward the quest and, once the day's quest is done,
// a countdown to the end of the local day, when a new quest starts. Back returns to the main menu.
// Main thread only.
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/PopupView.h"

class QuestPopupView : public PopupView<QuestPopupView> {
 public:
  static constexpr std::string_view ViewName = "QuestPopupView";

  QuestPopupView() = default;
  QuestPopupView(const QuestPopupView&) = default;

  // Scene data: the countdown's object and text, and the popup's own close control.
  engine::Ref<engine::GameObject> timer;
  engine::Ref<engine::Text> timerText;
  engine::Ref<engine::Button> closeButton;

  engine::RoutineHandle timerRoutine;

  // The end of the local day that `now` falls in: 23:59:59.
  static engine::DateTime EndOfDay(const engine::DateTime& now);

  void OnViewOpen(std::function<void()> callback) override;
  void OnBackClick() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    PopupView::VisitRefs(v);
    v(timer, timerText, closeButton);
  }

 private:
  engine::Routine Countdown(engine::DateTime target);
  void StopCountdown();

  std::vector<std::pair<engine::Ref<engine::Button>, engine::EventHandle>> listeners;
};
