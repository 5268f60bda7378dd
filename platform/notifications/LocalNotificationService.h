#pragma once
// The phone's local-notification service as the game uses it: one channel registered at start, a
// notification scheduled for a time (its id returned), cancelled by id, the shown ones cleared, the
// intent that opened the app, and a callback for a notification that arrives while the app runs.
// Main thread only.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"

namespace platform {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // the platform's scale: 4 is high
};

struct LocalNotification {
  std::string title;
  std::string text;
  engine::DateTime fireTime;  // UTC
  std::string smallIcon;      // empty: none
  std::string largeIcon;
  std::string style;  // "bigText" or empty
  bool autoCancel = true;  // removed when tapped
};

// The notification a tap on which started the app.
struct NotificationIntent {
  int id = 0;
  std::string channel;
};

class LocalNotificationService {
 public:
  virtual ~LocalNotificationService() = default;

  virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
  // Schedules the notification on the channel; answers its id (0 when the channel is unknown: nothing
  // is scheduled).
  virtual int SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
  virtual void CancelNotification(int id) = 0;
  virtual void CancelAllDisplayedNotifications() = 0;
  // The notification that opened the app in this run, none when it was started otherwise.
  virtual std::optional<NotificationIntent> GetLastNotificationIntent() const = 0;
  // Called with the id of each notification that fires while the app runs.
  virtual void SetNotificationReceived(std::function<void(int id)> received) = 0;
};

}  // namespace platform
