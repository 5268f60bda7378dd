/*
 * Keeps notification channels, scheduled notifications and shown ones in memory and mirrors them
 * to one JSON file after changes. The constructor loads that file and moves overdue entries to the
 * shown list; while the app runs, Pump makes the same move through TakeDue and also reports the
 * ids. TakeDue changes only memory, so its callers must call Store afterwards. Fire times are held
 * as UTC throughout, because they are compared directly with the engine clock's UTC time.
 */
#include "platform/notifications/SandboxNotificationScheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TimeSource.h"
#include "platform/core/FileUtil.h"

namespace platform {

using json = nlohmann::json;

namespace {

engine::DateTime UtcNow() { return engine::CurrentTimeSource()->UtcNow(); }

json ToJson(const SandboxNotificationScheduler::Scheduled& s) {
  const LocalNotification& n = s.notification;
  // The fire time is marked UTC before formatting, so the text carries the zone that FromJson
  // needs to read back the same instant.
  return json{{"id", s.id},
              {"channel", s.channel},
              {"title", n.title},
              {"text", n.text},
              {"fireTime", engine::DateTime::SpecifyKind(n.fireTime, engine::DateTimeKind::Utc)
                               .ToIsoString(engine::DateTime::IsoFraction::Trimmed)},
              {"smallIcon", n.smallIcon},
              {"largeIcon", n.largeIcon},
              {"style", n.style},
              {"autoCancel", n.autoCancel}};
}

// The id and the fire time are required: at() throws when either is absent, and Load then drops
// the whole schedule. The other fields fall back to the defaults given here.
SandboxNotificationScheduler::Scheduled FromJson(const json& j) {
  SandboxNotificationScheduler::Scheduled s;
  s.id = j.at("id").get<int>();
  s.channel = j.value("channel", "");
  LocalNotification& n = s.notification;
  n.title = j.value("title", "");
  n.text = j.value("text", "");
  const auto fire = engine::DateTime::ParseIso(j.at("fireTime").get<std::string>());
  if (!fire) throw std::invalid_argument("unreadable fire time");
  // Converts first and then marks the result, so that the time is UTC as TakeDue's comparison
  // expects.
  n.fireTime = engine::DateTime::SpecifyKind(fire->ToUniversalTime(), engine::DateTimeKind::Utc);
  n.smallIcon = j.value("smallIcon", "");
  n.largeIcon = j.value("largeIcon", "");
  n.style = j.value("style", "");
  n.autoCancel = j.value("autoCancel", true);
  return s;
}

}  // namespace

// Overdue entries go to the shown list without a report, as no callback can be set yet. The frame
// work is not installed here either: weak_from_this() is still empty inside a constructor, so Pump
// would never be reached through it.
SandboxNotificationScheduler::SandboxNotificationScheduler(std::filesystem::path file) : file_(std::move(file)) {
  Load();
  // What came due while the app was closed is on the shade now.
  auto due = TakeDue();
  if (!due.empty()) Store();
}

void SandboxNotificationScheduler::Load() {
  const auto text = files::ReadFile(file_);
  // No readable file means a first start: the lists stay empty and ids begin at 1.
  if (!text) return;
  try {
    const json j = json::parse(*text);
    // Ids start at 1 at the lowest, which keeps 0 free as SendNotification's answer for "not
    // scheduled".
    nextId_ = std::max(1, j.value("nextId", 1));
    for (const auto& c : j.value("channels", json::array()))
      channels_.push_back({c.value("id", ""), c.value("name", ""), c.value("description", ""), c.value("importance", 3)});
    for (const auto& s : j.value("scheduled", json::array())) scheduled_.push_back(FromJson(s));
    for (const auto& s : j.value("shown", json::array())) shown_.push_back(FromJson(s));
    // Raises the counter past every id in use, in case the stored one lags behind. With a stored
    // nextId of 1 and a shown notification 7, the next id becomes 8.
    for (const auto& s : scheduled_) nextId_ = std::max(nextId_, s.id + 1);
    for (const auto& s : shown_) nextId_ = std::max(nextId_, s.id + 1);
  } catch (const std::exception& e) {
    // A damaged schedule is a phone that lost its alarms: start empty rather than half read.
    engine::Log::Error("notification schedule {} unreadable, starting empty: {}", file_.filename().string(), e.what());
    // The exception may come after some lists were filled, so all of them are reset together with
    // the counter.
    channels_.clear();
    scheduled_.clear();
    shown_.clear();
    nextId_ = 1;
  }
}

// Rewrites the whole file from memory. A failed write is logged and not passed on: the lists in
// memory stay valid for this run, and the next successful Store catches up.
void SandboxNotificationScheduler::Store() const {
  json j{{"nextId", nextId_}, {"channels", json::array()}, {"scheduled", json::array()}, {"shown", json::array()}};
  for (const auto& c : channels_)
    j["channels"].push_back({{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
  for (const auto& s : scheduled_) j["scheduled"].push_back(ToJson(s));
  for (const auto& s : shown_) j["shown"].push_back(ToJson(s));
  try {
    files::WriteFileAtomically(file_, j.dump(2));
  } catch (const std::exception& e) {
    engine::Log::Error("notification schedule not written to {}: {}", file_.filename().string(), e.what());
  }
}

void SandboxNotificationScheduler::RegisterNotificationChannel(const NotificationChannel& channel) {
  // Registering an id again replaces its channel in place, so the registration made at each start
  // adds no duplicate.
  auto same = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
  if (same != channels_.end()) {
    *same = channel;
  } else {
    channels_.push_back(channel);
  }
  Store();
}

int SandboxNotificationScheduler::SendNotification(const LocalNotification& notification, const std::string& channelId) {
  if (std::none_of(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channelId; })) {
    engine::Log::Warning("notification on the unregistered channel \"{}\" not scheduled", channelId);
    return 0;
  }
  // Installs the frame work here too, so that due notifications move to the shade even if no
  // received callback was ever set.
  Install();
  Scheduled s{nextId_++, channelId, notification};
  // A local time is converted, while any other kind is taken to be UTC already and only marked.
  // For example, 12:00 local at UTC+3 is kept as 09:00 UTC.
  s.notification.fireTime = engine::DateTime::SpecifyKind(notification.fireTime.Kind() == engine::DateTimeKind::Local
                                                              ? notification.fireTime.ToUniversalTime()
                                                              : notification.fireTime,
                                                          engine::DateTimeKind::Utc);
  scheduled_.push_back(std::move(s));
  Store();
  // Reads the id from the list because s has been moved from.
  return scheduled_.back().id;
}

// Removes the id from the schedule and the shade alike. An unknown id changes neither size, so the
// file is not rewritten. The counter is untouched, so a cancelled id is not given out again.
void SandboxNotificationScheduler::CancelNotification(int id) {
  const auto before = scheduled_.size() + shown_.size();
  std::erase_if(scheduled_, [id](const auto& s) { return s.id == id; });
  std::erase_if(shown_, [id](const auto& s) { return s.id == id; });
  if (scheduled_.size() + shown_.size() != before) Store();
}

void SandboxNotificationScheduler::CancelAllDisplayedNotifications() {
  if (shown_.empty()) return;
  shown_.clear();
  Store();
}

void SandboxNotificationScheduler::SetNotificationReceived(std::function<void(int)> received) {
  received_ = std::move(received);
  Install();
}

bool SandboxNotificationScheduler::OpenThrough(std::optional<int> id) {
  // Finds the tapped entry in one list: the given id, or else the earliest fire time. An empty
  // list and an unknown id both end at list.end() and give nothing.
  auto pick = [&](std::vector<Scheduled>& list) -> std::optional<Scheduled> {
    auto it = list.end();
    if (id) {
      it = std::find_if(list.begin(), list.end(), [&](const auto& s) { return s.id == *id; });
    } else {
      it = std::min_element(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return a.notification.fireTime < b.notification.fireTime;
      });
    }
    if (it == list.end()) return std::nullopt;
    // Copied before the erase, which invalidates the iterator. Without autoCancel the entry stays
    // in its list and only the intent is set.
    Scheduled tapped = *it;
    if (tapped.notification.autoCancel) list.erase(it);
    return tapped;
  };
  std::optional<Scheduled> tapped = pick(shown_);
  if (!tapped) tapped = pick(scheduled_);
  if (!tapped) return false;
  intent_ = NotificationIntent{tapped->id, tapped->channel};
  Store();
  return true;
}

// Moves everything with a fire time at or before now from the schedule to the shade and returns
// copies, earliest first. At 15:00, entries for 10:00 and 20:00 split into one due and one kept.
std::vector<SandboxNotificationScheduler::Scheduled> SandboxNotificationScheduler::TakeDue() {
  const engine::DateTime now = UtcNow();
  std::vector<Scheduled> due;
  // The later entries are gathered in front in their old order, so the due ones form one tail that
  // can be moved out and erased.
  auto split = std::stable_partition(scheduled_.begin(), scheduled_.end(),
                                     [&](const auto& s) { return s.notification.fireTime > now; });
  std::move(split, scheduled_.end(), std::back_inserter(due));
  scheduled_.erase(split, scheduled_.end());
  std::sort(due.begin(), due.end(),
            [](const auto& a, const auto& b) { return a.notification.fireTime < b.notification.fireTime; });
  shown_.insert(shown_.end(), due.begin(), due.end());
  return due;
}

void SandboxNotificationScheduler::Pump() {
  const auto due = TakeDue();
  if (due.empty()) return;
  // Saved before the callbacks run, so the file already shows the move when the game reacts. The
  // loop walks TakeDue's copies, so a callback may cancel or schedule notifications without
  // disturbing it.
  Store();
  for (const auto& s : due)
    if (received_) received_(s.id);
}

// The frame work is a system of the current engine, installed again on a new one.
void SandboxNotificationScheduler::Install() {
  // The weak handle lets the scheduler be destroyed while the frame work is still installed; the
  // lambda then does nothing.
  std::weak_ptr<SandboxNotificationScheduler> self = weak_from_this();
  frameWork_.Install(engine::FrameStage::Tweens, [self] {
    if (auto scheduler = self.lock()) scheduler->Pump();
  });
}

}  // namespace platform
