#pragma once
// The lucky wheel: a wheel of twelve gold amounts that the player spins up to six times a cycle, each
// spin paid for by a watched rewarded video. The prize is drawn, stored and counted when the video
// has been watched, before the wheel turns; the five-second spin with its lamps, ticks and flying gold
// only shows it, so closing the popup mid-spin loses nothing. After the last spin of a cycle the popup
// shows the renewal countdown and, when unlimited videos are allowed, hands over to the rewarded-gold
// popup. The button that opened the popup (class-wide `Button`) is where its content flies out of and
// back to. Main thread only.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/RoutineHandle.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ads/AdViewResult.h"
#include "game/config/Config.h"
#include "game/core/PopupView.h"

class LuckyWheelPopupView : public PopupView<LuckyWheelPopupView> {
 public:
  using SpinnerReward = Config::SpinnerConfig::SpinnerReward;

  static constexpr std::string_view ViewName = "LuckyWheelPopupView";

  LuckyWheelPopupView() = default;
  LuckyWheelPopupView(const LuckyWheelPopupView&) = default;

  // The button that opened the popup, or none; set by the opener, cleared when the popup is disabled.
  static engine::Ref<engine::Button> Button;

  // Scene data.
  engine::Ref<engine::Button> spinButton, closeButton, closeButton2;
  engine::Ref<engine::GameObject> cameraIcon;
  engine::Ref<engine::RectTransform> wheelTransform;
  int rewardCount = 12;
  engine::AnimationCurve animationCurve;
  std::vector<engine::Ref<engine::Image>> spinCountIndicatorsImages;
  std::vector<engine::Ref<engine::Toggle>> peripheralLamps;
  engine::Ref<engine::GameObject> timer;
  engine::Ref<engine::Text> timerText;
  engine::Ref<engine::Graphic> shade;
  engine::Ref<engine::RectTransform> top, topTarget, bottom, bottomTarget, bottomStart, content, contentTarget;
  engine::Ref<engine::RectTransform> luckyWheelRadius;

  // Runtime state.
  bool isSpinning = false;
  float anglePerItem = 30.f;
  float startEulerAngles = 0.f;
  std::optional<SpinnerReward> currentReward;
  engine::Ref<engine::GameObject> newButton;
  bool started = false;
  bool exited = false;
  int trial = 0;

  static constexpr float SpinSeconds = 5.f;
  static constexpr int MaxTrials = 18;
  static constexpr float ShadeAlpha = 0.77254903f;
  static constexpr float NoVideoToastSeconds = 3.f;
  static constexpr float HandOverDelay = 3.f;

  // The twelve rewards of the active economy profile, fetched once per run.
  static std::vector<SpinnerReward>& Rewards();
  // The weighted draw: the first reward whose running sum of weights reaches a uniform number from
  // 0 to the total; the last one when none does.
  static SpinnerReward GetRandomReward();
  // Gold of a prize: never below 5.
  static std::int32_t PrizeOf(const SpinnerReward& reward);
  // The wheel's final angle for the prize: its slice's middle (and label) under the pointer at 0.
  float TargetAngle(int wheelIndex) const;

  // Draws a reward in advance / clears it / clears it unless the video was watched.
  void SelectReward();
  void UnsetReward();
  void UpdateRewardAfterVideo(AdViewResult result);

  void OnSpinButtonClick();
  // Closes with the exit animation, once per opening.
  void OnClosePopup();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    PopupView::VisitRefs(v);
    v(spinButton, closeButton, closeButton2, cameraIcon, wheelTransform, spinCountIndicatorsImages, peripheralLamps,
      timer, timerText, shade, top, topTarget, bottom, bottomTarget, bottomStart, content, contentTarget,
      luckyWheelRadius, newButton);
  }

 private:
  void ShowVideo();
  void OnVideoResult(AdViewResult result);
  engine::Routine AfterVideo(AdViewResult result, std::optional<SpinnerReward> prize);
  // A watched video's prize: drawn, stored and counted.
  SpinnerReward DecidePrize();
  // Turns the wheel to the decided prize.
  void Spin(const SpinnerReward& prize);
  engine::Routine SpinTheWheel(float duration, float target, SpinnerReward prize);
  // The prize's flying gold, and the hand-over to the rewarded-gold popup after the cycle's last spin.
  void GiveRewards(const SpinnerReward& prize);
  engine::Routine HandOverToRewardedGold();
  engine::Routine ExecuteBulpPattern();
  engine::Routine ExecuteSpingCountBulpPattern();
  engine::Routine ExecutePointClickSound();
  engine::Routine TimerRoutine();
  void StartTimer();
  void LayOutSlices();
  void DrawSpinCount();
  void SetLamps(bool evenOn, bool oddOn);
  void Enter();
  float WheelAngle() const;
  void SetWheelAngle(float degrees);
  void Listen(const engine::Ref<engine::Button>& button, void (LuckyWheelPopupView::*handler)());

  std::vector<std::pair<engine::Ref<engine::Button>, engine::EventHandle>> listeners;
  engine::RoutineHandle timerRoutine, videoRoutine, wheelRoutine;
  // A stored prize whose flying gold has not been shown yet.
  bool prizeShowPending = false;
  bool progressShown = false;
};
