/*
 * Passes notification calls on to the platform service, which is looked up anew for each call, so
 * every method copes with its absence. The constructor registers the channel that SendNotification
 * later names, and hooks up a handler that the destructor takes away again.
 */
#include "game/notification/AndroidLocalNotification.h"

#include "engine/core/Clock.h"
#include "game/localisation/TextLocalisation.h"
#include "platform/Services.h"

namespace {

// Null when the platform services are not set up; callers test for it first.
platform::LocalNotificationService* Service() {
  const auto services = platform::Services::Current();
  return services ? &services->LocalNotifications() : nullptr;
}

}  // namespace

AndroidLocalNotification::AndroidLocalNotification() {
  platform::LocalNotificationService* service = Service();
  if (!service) return;
  service->RegisterNotificationChannel({kChannelId, kChannelName, kChannelDescription, kImportanceHigh});
  // The handler is read when a notification arrives, so a later OnNotificationAction still hears it.
  service->SetNotificationReceived([this](int id) {
    if (onNotificationAction) onNotificationAction(id);
  });
}

AndroidLocalNotification::~AndroidLocalNotification() {
  // The service outlives this backend: it must not call into it afterwards.
  if (platform::LocalNotificationService* service = Service()) service->SetNotificationReceived({});
}

int AndroidLocalNotification::SendNotification(const std::string& message, std::optional<engine::DateTime> fireTime) {
  platform::LocalNotificationService* service = Service();
  if (!service) return 0;
  platform::LocalNotification notification;
  notification.title = TextLocalisation::Text(TextNames::PushSubtitleText);
  notification.text = message;
  // Without a fire time the notification is due 25 hours from now: sent at 10:00 UTC, it fires at
  // 11:00 UTC the next day.
  const engine::DateTime at = fireTime.value_or(engine::Clock::UtcNow().AddHours(kDefaultDelayHours));
  // The service is given UTC, so a time of another kind is converted first.
  notification.fireTime = at.Kind() == engine::DateTimeKind::Utc ? at : at.ToUniversalTime();
  notification.largeIcon = kLargeIcon;
  notification.style = "bigText";
  notification.autoCancel = true;
  return service->SendNotification(notification, kChannelId);
}

void AndroidLocalNotification::CancelNotification(int id) {
  if (platform::LocalNotificationService* service = Service()) service->CancelNotification(id);
}

bool AndroidLocalNotification::IsOpenThroughNotification() {
  platform::LocalNotificationService* service = Service();
  // A stored intent means that a notification opened the game; without a service the answer is
  // false.
  return service && service->GetLastNotificationIntent().has_value();
}

void AndroidLocalNotification::CancelDisplayedNotifications() {
  if (platform::LocalNotificationService* service = Service()) service->CancelAllDisplayedNotifications();
}
