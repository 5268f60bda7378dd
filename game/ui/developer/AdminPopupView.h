#pragma once
// The tester's popup of developer builds (never compiled into a release build): set the level, the
// gold and the month's challenge wins; reset the daily challenges; flip the admin flag; schedule two
// test reminders; end the ad-free period; draw the A/B tests again; clear the challenge-promotion
// buffers; mark up to five expeditions done. It shows the build, the A/B summary and the time left
// of the ad-free period. Fields act only on a positive integer. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/TimeSpan.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/PopupView.h"

class AdminPopupView : public PopupView<AdminPopupView> {
 public:
  static constexpr std::string_view ViewName = "AdminPopupView";
  static constexpr std::string_view kVersionString = "1.0";

  AdminPopupView() = default;
  AdminPopupView(const AdminPopupView& other)
      : PopupView(other), version(other.version), abTestSummary(other.abTestSummary),
        levelInputField(other.levelInputField), goldInputField(other.goldInputField),
        challengeWinCount(other.challengeWinCount), noadsTimerText(other.noadsTimerText),
        resetChallenges(other.resetChallenges), toggleAdminPrivileges(other.toggleAdminPrivileges),
        sendNotification(other.sendNotification), removeAdblocks(other.removeAdblocks), resetAb(other.resetAb),
        compelteChallenge(other.compelteChallenge), removeHook(other.removeHook) {}

  // Scene data.
  engine::Ref<engine::Text> version, abTestSummary;
  engine::Ref<engine::InputField> levelInputField, goldInputField, challengeWinCount;
  engine::Ref<engine::Text> noadsTimerText;
  engine::Ref<engine::Button> resetChallenges, toggleAdminPrivileges, sendNotification, removeAdblocks, resetAb,
      compelteChallenge, removeHook;

  // The text as an integer above 0; none otherwise (also for trailing letters).
  static std::optional<std::int32_t> PositiveInteger(const std::string& text);
  // "HH:MM:SS" of the span's hours, minutes and seconds (days are not added); "00:00:00" when none is left.
  static std::string Countdown(engine::TimeSpan left);
  // The raw key of this month's daily-challenge wins.
  static std::string MonthlyChallengeCountKey();

  void OnLevelChanged(const std::string& text);
  void OnGoldChanged(const std::string& text);
  void OnChallengeCountChanged(const std::string& text);
  void OnResetChallenges();
  void OnToggleAdminPrivileges();
  void OnSendNotification();
  void OnRemoveAdblocks();
  void OnResetAb();
  void OnCompleteChallenge();
  void OnRemoveHook();
  void OnClosePopup();

  void VisitRefs(engine::RefVisitor& v) override {
    PopupView::VisitRefs(v);
    v(version, abTestSummary, levelInputField, goldInputField, challengeWinCount, noadsTimerText, resetChallenges,
      toggleAdminPrivileges, sendNotification, removeAdblocks, resetAb, compelteChallenge, removeHook);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine NoAdsCountdown();
  void ShowSummary();
  void Listen(const engine::Ref<engine::Button>& button, void (AdminPopupView::*handler)());
  void ListenField(const engine::Ref<engine::InputField>& field, void (AdminPopupView::*handler)(const std::string&));

  struct Listening {
    engine::Ref<engine::Button> button;
    engine::EventHandle handle{};
  };
  std::vector<Listening> listening;
  std::vector<std::pair<engine::Ref<engine::InputField>, engine::EventHandle>> fieldListening;
  engine::RoutineHandle countdown;
};
