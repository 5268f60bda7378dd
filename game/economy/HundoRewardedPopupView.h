#pragma once
// The free-gold offer while the lucky wheel rests: each watched rewarded video pays the economy
// profile's fixed amount at once (no limit), and a countdown shows when the wheel's spins come back.
// Every opener of the wheel opens this popup instead when no spin is left, and the wheel hands over
// to it after the last spin of a cycle. Main thread only.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdViewResult.h"
#include "game/core/PopupView.h"

class HundoRewardedPopupView : public PopupView<HundoRewardedPopupView> {
 public:
  static constexpr std::string_view ViewName = "HundoRewardedPopupView";

  HundoRewardedPopupView() = default;
  HundoRewardedPopupView(const HundoRewardedPopupView&) = default;

  // Scene data.
  engine::Ref<engine::Button> videoButton, closeButton;
  engine::Ref<engine::Text> coinsText, wheelTimerText;

  static constexpr float NoVideoToastSeconds = 3.f;

  // The close button: the pop-out, then the popup closes.
  void Close();
  // A close control of the scene, and back: closes at once.
  void OnClosePopup();
  // Asks for one rewarded video; a watched one pays at once.
  void OnVideoButtonClicked();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    PopupView::VisitRefs(v);
    v(videoButton, closeButton, coinsText, wheelTimerText);
  }

 private:
  engine::Routine Countdown();
  engine::Routine AfterVideo(AdViewResult result);

  std::vector<std::pair<engine::Ref<engine::Button>, engine::EventHandle>> listeners;
  engine::RoutineHandle countdown;
  // A watched video's gold is stored and its flash has not played yet.
  bool paidUnshown = false;
};
