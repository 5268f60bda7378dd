#include "game/services/RemoteProgressService.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <set>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Waits.h"
#include "game/content/SinglePlayerProgress.h"
#include "game/core/AS.h"
#include "game/core/DescriptiveError.h"
#include "game/core/ToastMessageGlobal.h"
#include "game/core/UINavigation.h"
#include "game/economy/GoldAnimationType.h"
#include "game/economy/Wallet.h"
#include "game/localisation/TextLocalisation.h"
#include "game/services/BrillianceScoreService.h"
#include "game/services/RemoteProgressRepository.h"
#include "game/services/Sun.h"
#include "game/services/SunAnimationView.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/LocalStorageManager.h"
#include "game/storage/SKe.h"
#include "game/storage/StorageRawKeys.h"
#include "game/ui/MenuDisplayUtility.h"
#include "platform/Services.h"

namespace {

constexpr float kToastSeconds = 3.f;

RemoteProgressService* Service() {
  return RemoteProgressService::Exists() ? RemoteProgressService::Instance() : RemoteProgressService::FindInstance();
}

// The signed-in user's id; empty when nobody is signed in or the services are not set up.
std::string CurrentUserId() {
  const auto services = platform::Services::Current();
  return services ? services->Auth().CurrentUserId() : std::string();
}

const std::string& GoldKey() {
  static const std::string key = SKe::GoldAmount.KeyByLanguage(Language::EN);
  return key;
}

const std::string& CloudGoldKey() {
  static const std::string key(StorageRawKeys::CloudGoldSeen);
  return key;
}

// The language whose level key this is ("Level_DE"), none for any other name.
std::optional<Language> LevelKeyLanguage(const std::string& name) {
  for (Language language : AllLanguages())
    if (SKe::Level.KeyByLanguage(language) == name) return language;
  return std::nullopt;
}

int LocalLevel(Language language) { return std::max(1, LS::GetByLanguage(SKe::Level, language)); }

// A value of the cloud that must never take the device's down: a level, and the gold.
std::optional<std::int32_t> FloorOf(const std::string& name) {
  if (name == GoldKey()) return LSh::CurrentGoldAmount();
  if (const auto language = LevelKeyLanguage(name)) return LocalLevel(*language);
  return std::nullopt;
}

// A toast that cannot be shown is logged; the restore goes on and its overlay still comes down.
void Toast(TextNames text) {
  try {
    ToastMessageGlobal::Show(TextLocalisation::Text(text), kToastSeconds);
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "RemoteProgressService.Toast");
  }
}

template <class T>
std::optional<T> DefaultOf(const IStorageKey& key) {
  try {
    return std::any_cast<T>(key.DefaultValueAsObject());
  } catch (const std::bad_any_cast&) {
    return std::nullopt;
  }
}

}  // namespace

// ---- entry points ----

void RemoteProgressService::Flush() {
  RemoteProgressService* service = Service();
  if (!service) return;  // no cloud save in this scene: the journal waits
  const bool created = LS::HasMilestoneReached(Milestone::RemoteProgressCreated);
  if (!LSh::IsRegisteredUser() && LSh::CurrentLevel() < 100 && !LS::Get(SKe::HasUserShopped) && !created) return;
  if (!created) CreateChanges();
  service->StartUpload();
}

void RemoteProgressService::FlushIfNotExists() {
  RemoteProgressService* service = Service();
  if (!service || !service->isActiveAndEnabled()) return;
  if (service->firstRoutine.IsRunning()) return;
  service->firstRoutine = service->StartRoutine(service->FlushFirst());
}

void RemoteProgressService::Restore() {
  RemoteProgressService* service = Service();
  if (!service || !service->isActiveAndEnabled()) return;
  if (service->restoreRoutine.IsRunning()) return;
  service->restoreRoutine = service->StartRoutine(service->RestoreData());
}

void RemoteProgressService::FlushToBackend() { StartUpload(); }

void RemoteProgressService::OnEnable() {
  BrindleSingleton::OnEnable();
  Flush();
}

void RemoteProgressService::OnDisable() {
  // An upload cut off with its scene: its changes go back to the journal now, not only at the next
  // start (the record may have taken them too; sending them again changes nothing).
  if (inFlight) LocalStorageManager::ReturnChanges(*inFlight);
  inFlight.reset();
  uploadWanted = false;
  BrindleSingleton::OnDisable();
}

// ---- the full snapshot ----

void RemoteProgressService::CreateChanges() {
  LS::Milestone(Milestone::RemoteProgressCreated);
  std::vector<Language> languages = LS::Get(SKe::UsedLanguages).value_or(std::vector<Language>{});
  // The running language too: a player who never switched has no used languages, yet a level.
  if (std::find(languages.begin(), languages.end(), AS::Language) == languages.end())
    languages.push_back(AS::Language);
  for (const IStorageKey* key : SKe::All()) {
    if (!key->SaveRemote()) continue;
    try {
      if (key->IsLanguageSensitive()) {
        for (Language language : languages) LoadCurrent(key->KeyByLanguage(language), *key);
      } else {
        LoadCurrent(key->Key(), *key);
      }
    } catch (...) {
      DescriptiveError::Log(std::current_exception(), "RemoteProgressService.CreateChanges");
      break;
    }
  }
  LocalStorageManager::SaveChangeTrack();
}

void RemoteProgressService::LoadCurrent(const std::string& storedName, const IStorageKey& storageKey) {
  using LSM = LocalStorageManager;
  ChangeTrack& journal = LSM::GetChangeTrack();
  switch (storageKey.ValueKind()) {
    case StorageValueKind::Boolean:
      if (const auto d = DefaultOf<bool>(storageKey)) journal.Booleans[storedName] = LSM::GetBoolean(storedName, *d);
      break;
    case StorageValueKind::Integer:
    case StorageValueKind::Enumeration:
      if (const auto d = storageKey.DefaultValueAsNumber())
        journal.Integers[storedName] = LSM::GetInt(storedName, static_cast<std::int32_t>(*d));
      break;
    case StorageValueKind::Long:
      if (const auto d = storageKey.DefaultValueAsNumber()) journal.Longs[storedName] = LSM::GetLong(storedName, *d);
      break;
    case StorageValueKind::Floating:
      if (const auto d = DefaultOf<float>(storageKey)) journal.Floats[storedName] = LSM::GetFloating(storedName, *d);
      else if (const auto wide = DefaultOf<double>(storageKey))
        journal.Floats[storedName] = LSM::GetFloating(storedName, static_cast<float>(*wide));
      break;
    case StorageValueKind::Date:
      if (const auto d = DefaultOf<engine::DateTime>(storageKey)) journal.Dates[storedName] = LSM::GetDatetime(storedName, *d);
      break;
    case StorageValueKind::String:
      if (const auto d = DefaultOf<std::string>(storageKey)) journal.Strings[storedName] = LSM::GetString(storedName, *d);
      break;
    case StorageValueKind::Object:
      if (storageKey.Type() == typeid(std::optional<Score>)) {
        if (const auto score = LSM::GetObject<std::optional<Score>>(storedName, std::nullopt))
          journal.Scores[storedName] = *score;
      }
      break;  // other records and lists do not travel
  }
}

// ---- uploads ----

void RemoteProgressService::StartUpload() {
  if (uploadRoutine.IsRunning()) {
    uploadWanted = true;  // the running upload takes another round with everything journaled since
    return;
  }
  if (!isActiveAndEnabled()) return;
  uploadRoutine = StartRoutine(FlushAll());
}

engine::Routine RemoteProgressService::FlushAll() {
  co_await WaitForBackend();
  do {
    uploadWanted = false;
    ChangeTrack batch = LocalStorageManager::FlushChanges();
    if (batch.Empty()) continue;
    if (!LSh::IsRegisteredUser()) {
      LocalStorageManager::ConfirmChanges(batch);  // nobody's record to keep them in
      continue;
    }
    const std::string uid = CurrentUserId();
    if (uid.empty()) {
      LocalStorageManager::ReturnChanges(batch);  // kept for when the account is signed in again
      engine::Log::Info("cloud save: no signed-in user; {} changes wait", batch.Count());
      break;
    }
    inFlight = batch;
    const auto read = RemoteProgressRepository::Read(PlayerProgress, uid);
    co_await WaitForTask(read, 0);
    if (read.IsFaulted()) {
      DescriptiveError::Log(read.Exception(), "FlushChanges");
      LocalStorageManager::ReturnChanges(batch);
      inFlight.reset();
      break;
    }
    const std::optional<ChangeTrack> record = read.Result();
    if (record && IsAhead(*record)) {
      heldForRestore = true;
      LocalStorageManager::ReturnChanges(batch);
      inFlight.reset();
      engine::Log::Info("cloud save: the record is ahead of this device; uploads wait for a restore");
      break;
    }
    heldForRestore = false;
    const auto write = RemoteProgressRepository::FlushChanges(PlayerProgress, uid, batch);
    co_await WaitForTask(write, 0);
    inFlight.reset();
    if (write.IsFaulted()) {
      DescriptiveError::Log(write.Exception(), "FlushChanges");
      LocalStorageManager::ReturnChanges(batch);
      break;
    }
    LocalStorageManager::ConfirmChanges(batch);
    ChangeTrack cloud = record.value_or(ChangeTrack{});
    cloud.MergeNewer(batch);
    RememberCloudGold(cloud);
  } while (uploadWanted);
}

bool RemoteProgressService::IsAhead(const ChangeTrack& record) {
  for (const auto& [name, value] : record.Integers) {
    const auto language = LevelKeyLanguage(name);
    if (language && value > LocalLevel(*language)) return true;
  }
  const auto gold = record.Integers.find(GoldKey());
  if (gold == record.Integers.end() || gold->second <= LSh::CurrentGoldAmount()) return false;
  // More gold in the record than here: ahead unless this device put it there and spent since.
  constexpr std::int32_t kNone = -1;
  return !engine::Preferences().HasKey(CloudGoldKey()) || LS::Get(CloudGoldKey(), kNone) != gold->second;
}

void RemoteProgressService::RememberCloudGold(const ChangeTrack& record) {
  const auto gold = record.Integers.find(GoldKey());
  if (gold != record.Integers.end()) LS::Set(CloudGoldKey(), gold->second);
}

// ---- after a registration ----

engine::Routine RemoteProgressService::FlushFirst() {
  co_await WaitForBackend();
  co_await engine::NextFrame();
  const auto read = RemoteProgressRepository::Restore(PlayerProgress, CurrentUserId());
  co_await WaitForTask(read, 0);
  const std::optional<ChangeTrack> record = read.Result();
  bool behind = !record;
  if (record && !record->Integers.empty()) {
    const auto level = record->Integers.find(SKe::Level.Key());
    behind = level == record->Integers.end() || level->second < LSh::CurrentLevel();
  }
  if (!behind) co_return;
  // The account's record gets all of this device, not only what changed since the last flush.
  CreateChanges();
  Flush();
}

// ---- restore ----

engine::Routine RemoteProgressService::RestoreData() {
  if (UINavigation* navigation = Navigation()) navigation->ShowProgressBar();
  engine::Ref<RemoteProgressService> self(this);
  auto uploadEnded = [self] { return !self || !self->IsUploading(); };
  co_await engine::WaitUntil(uploadEnded);

  const bool registered = LSh::IsRegisteredUser();
  std::optional<ChangeTrack> record;
  if (registered) {
    const auto read = RemoteProgressRepository::Restore(PlayerProgress, CurrentUserId());
    co_await WaitForTask(read, 0);
    record = read.Result();
  }
  if (!record) {
    const auto read = RemoteProgressRepository::Restore(DeviceProgress, LSh::DeviceId());
    co_await WaitForTask(read, 0);
    record = read.Result();
  }
  if (!record) {
    Toast(registered ? TextNames::ingame208 : TextNames::ingame207);
    if (UINavigation* navigation = Navigation()) navigation->HideProgressBar();
    co_return;
  }

  LS::Milestone(Milestone::RemoteProgressCreated);
  const int levelBefore = LSh::CurrentLevel();
  ApplyRecord(*record);
  heldForRestore = false;
  Toast(TextNames::ingame209);
  RefreshAfterRestore(LSh::CurrentLevel() != levelBefore);
  if (UINavigation* navigation = Navigation()) navigation->HideProgressBar();
}

bool RemoteProgressService::ApplyRecord(const ChangeTrack& record) {
  using LSM = LocalStorageManager;
  ChangeTrack& journal = LSM::GetChangeTrack();
  // What the device now holds from the record leaves the journal: sending it back would only
  // repeat the record, or, for a stale device, overwrite it with what it had before.
  const auto written = [&journal](const std::string& name) { journal.Remove(name); };
  bool complete = true;
  try {
    for (const auto& [name, value] : record.Booleans) LSM::SetBoolean(name, value, false), written(name);
    for (const auto& [name, value] : record.Integers) {
      if (const auto floor = FloorOf(name); floor && value < *floor) {
        journal.Remove(name);
        journal.Integers[name] = *floor;  // the device is ahead here: the record gets its value
        continue;
      }
      LSM::SetInt(name, value, false);
      written(name);
    }
    for (const auto& [name, value] : record.Longs) LSM::SetLong(name, value, false), written(name);
    for (const auto& [name, value] : record.Strings) LSM::SetString(name, value, false), written(name);
    for (const auto& [name, value] : record.Floats) LSM::SetFloating(name, value, false), written(name);
    for (const auto& [name, value] : record.Dates) LSM::SetDatetime(name, value, false), written(name);
    for (const auto& [name, value] : record.Scores) LSM::SetObject(name, value, false), written(name);
  } catch (...) {
    // What was written stays; the rest of the record is not taken.
    DescriptiveError::Log(std::current_exception(), "RemoteProgressService.Restore");
    complete = false;
  }
  LSM::SaveChangeTrack();
  RememberCloudGold(record);
  return complete;
}

void RemoteProgressService::RefreshAfterRestore(bool levelChanged) {
  // Each redraw on its own: one that fails leaves the others to run.
  const auto step = [](const std::function<void()>& redraw) {
    try {
      redraw();
    } catch (...) {
      DescriptiveError::Log(std::current_exception(), "RemoteProgressService.Restore");
    }
  };
  step([] { MenuDisplayUtility::MainMenu(); });
  // The half-solved board belonged to the level before.
  if (levelChanged) step([] { SinglePlayerProgress::SetLevel(LSh::CurrentLevel()); });
  step([] { LSh::SetLanguage(LSh::Language()); });
  step([] {
    if (Wallet* wallet = Wallet::Exists() ? Wallet::Instance() : Wallet::FindInstance())
      wallet->EarnedGold(0, GoldAnimationType::NoAnimation);
  });
  // The menu's sun shows the restored brilliance total.
  step([] {
    if (auto* view = engine::FindObjectOfType<SunAnimationView>(); view && view->sun)
      view->sun->SetBrilliance(BrillianceScoreService::Current());
  });
}
