#pragma once
// The local notifications of the phone's platform service: one high-importance channel, "Tessaly",
// registered at creation; each notification titled with the localised subtitle text, with the large
// icon, big-text style, removed when tapped. Without platform services every call does nothing
// (ids 0, not opened through a notification). Main thread only.
#include "game/notification/ILocalNotification.h"

class AndroidLocalNotification final : public ILocalNotification {
 public:
  AndroidLocalNotification();
  ~AndroidLocalNotification() override;
  AndroidLocalNotification(const AndroidLocalNotification&) = delete;
  AndroidLocalNotification& operator=(const AndroidLocalNotification&) = delete;

  const std::function<void(int)>& OnNotificationAction() const override { return onNotificationAction; }
  void OnNotificationAction(std::function<void(int)> action) override { onNotificationAction = std::move(action); }
  int SendNotification(const std::string& message, std::optional<engine::DateTime> fireTime = std::nullopt) override;
  void CancelNotification(int id) override;
  bool IsOpenThroughNotification() override;
  void CancelDisplayedNotifications() override;

  static constexpr const char* kChannelId = "Tessaly";
  static constexpr const char* kChannelName = "Tessaly notification channel";
  static constexpr const char* kChannelDescription = "Game notifications";
  static constexpr int kImportanceHigh = 4;
  static constexpr const char* kLargeIcon = "large_notification_icon";
  static constexpr double kDefaultDelayHours = 25;

 private:
  std::function<void(int)> onNotificationAction;
};
