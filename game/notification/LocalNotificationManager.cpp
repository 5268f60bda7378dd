/*
 * Keeps a rolling schedule of reminders. Enabling the object starts a routine that waits for the
 * game to load and then walks two-day blocks, sending each text through one path that checks the
 * setting, the backend and the fire time. The ids the backend answers go into a JSON list in the
 * preferences, which cancelling reads back. Planner and switch share the enabled flag, the stored
 * block date and the routine handle, so a changed setting stops the running planner before it
 * cancels or replans.
 */
#include "game/notification/LocalNotificationManager.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/PreferenceStore.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Waits.h"
#include "game/core/DescriptiveError.h"
#include "game/localisation/TextLocalisation.h"
#include "game/notification/AndroidLocalNotification.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"
#include "game/tracking/Tracking.h"

namespace {

// The search resumes after the inserted text, so a replacement that itself contains the searched
// word is not replaced again. The searched word must not be empty, or the loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The ids the game has scheduled with their UTC fire ticks, oldest first.
nlohmann::json ScheduledIds() {
  const std::string text = engine::Preferences().GetString(LocalNotificationManager::kScheduledIdsKey, "[]");
  // Parsing without exceptions turns damaged text into a discarded value, which is no array and so
  // reads as an empty list.
  nlohmann::json ids = nlohmann::json::parse(text, nullptr, false);
  return ids.is_array() ? ids : nlohmann::json::array();
}

void StoreScheduledIds(const nlohmann::json& ids) {
  engine::Preferences().SetString(LocalNotificationManager::kScheduledIdsKey, ids.dump());
  engine::Preferences().Save();
}

}  // namespace

void LocalNotificationManager::Awake() {
  BrindleSingleton::Awake();
  isNotificationEnabled = LS::Get(SKe::IsNotificationsEnabled);
  engine::Ref<LocalNotificationManager> self(this);
  try {
    if (!backend) backend = std::make_shared<AndroidLocalNotification>();
    // The callback holds a Ref and tests it, because the shared backend can outlive the manager.
    backend->OnNotificationAction([self](int /*id*/) {
      // A reminder arriving while the player is here has done its work.
      if (LocalNotificationManager* manager = self.Get(); manager && manager->backend)
        manager->backend->CancelDisplayedNotifications();
    });
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "LocalNotificationManager.Awake");
  }
  // The settings popup stores the player's choice; the schedule follows it from here.
  settingListener = LS::RegisterListenerOn<bool>(SKe::IsNotificationsEnabled, [self](const bool& on) {
    if (LocalNotificationManager* manager = self.Get()) manager->IsNotificationEnabled(on);
  });
}

void LocalNotificationManager::OnDestroy() {
  if (settingListener) LS::RemoveListenerOn(SKe::IsNotificationsEnabled, *settingListener);
  settingListener.reset();
  if (backend) backend->OnNotificationAction({});
  BrindleSingleton::OnDestroy();
}

void LocalNotificationManager::OnEnable() {
  BrindleSingleton::OnEnable();
  try {
    if (backend && backend->IsOpenThroughNotification()) Tracking::TrackAppOpenThroughNotification();
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "LocalNotificationManager.OnEnable");
  }
  planning = StartRoutine(StartPlanning());
}

engine::Routine LocalNotificationManager::StartPlanning() {
  co_await engine::WaitForSeconds(kPlanDelaySeconds);
  co_await PlanBlocksWhenLoaded();
}

// Switching reminders on enters here, without the start delay of StartPlanning.
engine::Routine LocalNotificationManager::PlanBlocksWhenLoaded() {
  co_await WaitForGameLoad(0);
  co_await PlanBlocks();
}

engine::Routine LocalNotificationManager::PlanBlocks() {
  engine::DateTime next = LS::Get(SKe::LastNotificationSentFor).Date();
  const engine::DateTime yesterday = engine::Clock::Today().AddDays(-1);
  // Lifts a reset or stale date to yesterday, so the first block begins today. On 10 March at
  // 12:00 it gives 10 March 20:00, 10 March 10:00 (past, so dropped when sent) and 11 March 16:00;
  // next is then 11 March. Without it the loop would crawl up from the minimum date, one block a
  // second.
  if (yesterday > next) next = yesterday;
  while (next < engine::Clock::Now().AddMonths(1)) {
    try {
      SendNotificationText(TextNames::ingame57, next.AddDays(1).AddHours(eveningTime));
      SendNotificationText(TextNames::ingame56, next.AddDays(1).AddHours(morningTime));
      SendNotificationText(TextNames::PushNotification7, next.AddDays(2).AddHours(afternoonTime));
    } catch (...) {
      DescriptiveError::Log(std::current_exception(), "LocalNotificationManager.PlanBlocks");
    }
    // Advanced outside the try, so a failing block is logged and passed over instead of tried
    // forever. Storing the date before the wait means a routine stopped there does not leave this
    // block to be planned again.
    next = next.AddDays(2);
    LS::Set(SKe::LastNotificationSentFor, next);
    co_await engine::WaitForSeconds(kBlockDelaySeconds);
  }
}

void LocalNotificationManager::SendNotificationText(TextNames id, std::optional<engine::DateTime> fireTime) {
  if (!isNotificationEnabled) return;
  SendNotificationText(TextLocalisation::Text(id), fireTime);
}

void LocalNotificationManager::SendNotificationText(const std::string& text, std::optional<engine::DateTime> fireTime) {
  if (!isNotificationEnabled || !backend) return;
  const engine::DateTime now = engine::Clock::UtcNow();
  // All comparing and storing is done in UTC: 20:00 for a player one hour ahead becomes 19:00.
  const engine::DateTime at = fireTime ? fireTime->ToUniversalTime() : now.AddHours(AndroidLocalNotification::kDefaultDelayHours);
  if (at < now) return;
  const std::string message = ReplaceAll(text, "Tessaly", TextLocalisation::Text(TextNames::appName3));
  const int id = backend->SendNotification(message, at);
  // Id 0 counts as nothing scheduled, so neither the last id nor the list changes.
  if (id == 0) return;
  engine::Preferences().SetInt(kLastNotificationIdKey, id);
  engine::Preferences().Save();
  KeepScheduled(id, at);
}

void LocalNotificationManager::KeepScheduled(int id, const engine::DateTime& fireTimeUtc) {
  const std::int64_t nowTicks = engine::Clock::UtcNow().Ticks();
  nlohmann::json kept = nlohmann::json::array();
  // Entries are pairs of id and UTC ticks. Malformed ones and those already due drop out at each
  // addition, which keeps the list from growing without end.
  for (const auto& entry : ScheduledIds())
    if (entry.is_array() && entry.size() == 2 && entry[1].is_number_integer() && entry[1].get<std::int64_t>() >= nowTicks)
      kept.push_back(entry);
  kept.push_back(nlohmann::json::array({id, fireTimeUtc.Ticks()}));
  StoreScheduledIds(kept);
}

void LocalNotificationManager::CancelScheduled() {
  for (const auto& entry : ScheduledIds()) {
    if (!entry.is_array() || entry.empty() || !entry[0].is_number_integer()) continue;
    // Caught per id, so one failing cancel does not keep the others from being tried.
    try {
      if (backend) backend->CancelNotification(entry[0].get<int>());
    } catch (...) {
      DescriptiveError::Log(std::current_exception(), "LocalNotificationManager.CancelScheduled");
    }
  }
  StoreScheduledIds(nlohmann::json::array());
}

void LocalNotificationManager::IsNotificationEnabled(bool enabled) {
  if (enabled == isNotificationEnabled) return;
  isNotificationEnabled = enabled;
  // Left running, the old planner would advance the same stored date alongside the one started
  // below.
  if (planning) StopRoutine(planning);
  if (!enabled) {
    CancelScheduled();
    return;
  }
  // A fresh plan from today: the blocks used up while switched off hold no reminders.
  LS::Set(SKe::LastNotificationSentFor, engine::DateTime::MinValue());
  // An inactive manager starts nothing here; OnEnable starts the planner once it is active.
  if (isActiveAndEnabled()) planning = StartRoutine(PlanBlocksWhenLoaded());
}
