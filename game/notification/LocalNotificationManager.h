#pragma once
// Plans the reminder notifications a month ahead: every second day at 10:00 and 20:00 and on the
// days between at 16:00 (the player's local hours), with localised texts, through the phone's local
// notifications (ILocalNotification). Each start adds the two-day blocks still missing; the start of
// the next block to plan is stored (LastNotificationSentFor) and a block is used up even when its
// notifications are skipped (past or switched off). Reports an app opened through a notification,
// and clears the shown ones when one arrives while the app runs.
//
// Switched off (the setting IsNotificationsEnabled, or IsNotificationEnabled(false)), every
// notification the game has scheduled is cancelled, so no reminder comes after the player said no;
// switched on again, the plan starts afresh from today. The ids scheduled are kept in the store
// ("scheduled_notification_ids") so a later run can cancel them too. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "game/core/BrindleSingleton.h"
#include "game/localisation/TextNames.h"
#include "game/notification/ILocalNotification.h"

class LocalNotificationManager : public BrindleSingleton<LocalNotificationManager> {
 public:
  LocalNotificationManager() = default;
  LocalNotificationManager(const LocalNotificationManager&) = default;

  // Schedules the localised text (every "Tessaly" replaced by the localised app name) when sending
  // is on and the fire time is not past (none: 25 hours from now); keeps its id.
  void SendNotificationText(TextNames id, std::optional<engine::DateTime> fireTime = std::nullopt);
  void SendNotificationText(const std::string& text, std::optional<engine::DateTime> fireTime = std::nullopt);

  bool IsNotificationEnabled() const { return isNotificationEnabled; }
  // Off cancels every scheduled notification of the game; on plans again from today.
  void IsNotificationEnabled(bool enabled);

  // The platform backend; tests may install another before the manager wakes.
  std::shared_ptr<ILocalNotification> backend;

  static constexpr int morningTime = 10;
  static constexpr int eveningTime = 20;
  static constexpr int afternoonTime = 16;
  static constexpr float kPlanDelaySeconds = 10.f;
  static constexpr float kBlockDelaySeconds = 1.f;
  static constexpr const char* kLastNotificationIdKey = "last_notification_id";
  static constexpr const char* kScheduledIdsKey = "scheduled_notification_ids";

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Routine StartPlanning();
  engine::Routine PlanBlocksWhenLoaded();
  engine::Routine PlanBlocks();
  void KeepScheduled(int id, const engine::DateTime& fireTimeUtc);
  void CancelScheduled();

  bool isNotificationEnabled = true;
  std::optional<engine::EventHandle> settingListener;
  engine::RoutineHandle planning;
};
