#pragma once
// The embedded notification scheduler: the schedule lives in "notifications.json" in the device's
// data folder (channels, the next id, the scheduled notifications with their UTC fire times, and the
// ones on the notification shade), so it outlasts the app as a phone's does and can be read by hand.
// A notification whose time has come while the app runs moves to the shade and is reported to the
// game once per frame's work; one whose time came while the app was closed is on the shade at the
// next start. OpenThrough plays the player's tap on a notification before the app starts: that
// notification leaves the schedule and becomes the run's intent.
//
// Time follows the engine's time source (tests step it on the manual clock). Concurrency: main thread
// only (calls, the received callback and the frame work). Made with std::make_shared: the engine's
// frame work holds a weak handle to it.
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/EngineSystemSlot.h"
#include "platform/notifications/LocalNotificationService.h"

namespace platform {

class SandboxNotificationScheduler final : public LocalNotificationService,
                                           public std::enable_shared_from_this<SandboxNotificationScheduler> {
 public:
  struct Scheduled {
    int id = 0;
    std::string channel;
    LocalNotification notification;
  };

  explicit SandboxNotificationScheduler(std::filesystem::path file);

  void RegisterNotificationChannel(const NotificationChannel& channel) override;
  int SendNotification(const LocalNotification& notification, const std::string& channelId) override;
  void CancelNotification(int id) override;
  void CancelAllDisplayedNotifications() override;
  std::optional<NotificationIntent> GetLastNotificationIntent() const override { return intent_; }
  void SetNotificationReceived(std::function<void(int id)> received) override;

  // The player taps a notification before the app starts: the given one, or the one due first when
  // none is given (shown ones before scheduled ones). False when there is none to tap.
  bool OpenThrough(std::optional<int> id = std::nullopt);

  // Tests and manual trials.
  const std::vector<Scheduled>& ScheduledNotifications() const { return scheduled_; }
  const std::vector<Scheduled>& ShownNotifications() const { return shown_; }
  const std::vector<NotificationChannel>& Channels() const { return channels_; }
  const std::filesystem::path& File() const { return file_; }
  // Moves the notifications whose time has come to the shade and reports them. The engine's frame
  // does it; tests may call it too.
  void Pump();

 private:
  void Load();
  void Store() const;
  void Install();
  std::vector<Scheduled> TakeDue();

  std::filesystem::path file_;
  std::vector<NotificationChannel> channels_;
  std::vector<Scheduled> scheduled_;
  std::vector<Scheduled> shown_;
  int nextId_ = 1;
  std::optional<NotificationIntent> intent_;
  std::function<void(int)> received_;
  engine::EngineSystemSlot frameWork_;
};

}  // namespace platform
