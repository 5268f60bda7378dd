#pragma once
// The game's side of the phone's local notifications: schedule a message, cancel one, tell whether a
// notification opened the app, clear the shown ones, and hear of one that arrives while the app runs.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"

class ILocalNotification {
 public:
  virtual ~ILocalNotification() = default;

  // Called with the id of a notification that arrives while the app runs.
  virtual const std::function<void(int)>& OnNotificationAction() const = 0;
  virtual void OnNotificationAction(std::function<void(int)> action) = 0;
  // Schedules the message for the fire time (local or UTC), or 25 hours from now without one;
  // answers its id.
  virtual int SendNotification(const std::string& message, std::optional<engine::DateTime> fireTime = std::nullopt) = 0;
  virtual void CancelNotification(int id) = 0;
  virtual bool IsOpenThroughNotification() = 0;
  virtual void CancelDisplayedNotifications() = 0;
};
