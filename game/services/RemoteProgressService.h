#pragma once
// Cloud save: copies the remotely saved values of a registered player to the player's cloud record
// ("playerProgress/{signed-in user id}") and brings them back on request. Writes of remotely saved
// keys enter the change journal (LocalStorageManager); Flush drains it at fixed moments (the
// gameplay screen opening and closing, a purchase, a spin, a registration).
//
// Nothing is lost on the way:
// - One upload runs at a time. A Flush during an upload only asks for another round, which takes
//   everything journaled meanwhile: newer values always land after older ones.
// - An upload is one update that the record takes whole or not at all; a failed or held upload gives
//   its changes back to the journal, under anything written since. The journal is kept in the store,
//   so a run that ends mid-upload sends it at its next flush.
// - A registered player without a signed-in user keeps the journal for later.
// - Before each upload the record is read: when it is ahead of the device (a level above the
//   device's in any language, or gold above the device's that this device did not put there), the
//   device has fallen behind another one and uploads wait until a restore has brought it up.
// - A restore writes only the names cloud save carries, never lowers a level or the gold, and
//   drops from the journal what it replaced, so the device's stale values are not sent afterwards.
//
// Main thread only: the routines run there and the database's answers resume there.
#include <optional>
#include <string>

#include "engine/scene/Routine.h"
#include "engine/scene/RoutineHandle.h"
#include "game/core/BrindleSingleton.h"
#include "game/storage/ChangeTrack.h"
#include "game/storage/IStorageKey.h"

class RemoteProgressService : public BrindleSingleton<RemoteProgressService> {
 public:
  // The record nodes.
  static constexpr const char* PlayerProgress = "playerProgress";
  static constexpr const char* DeviceProgress = "deviceProgress";

  RemoteProgressService() = default;
  RemoteProgressService(const RemoteProgressService&) = default;

  // The entry point of every upload, through the scene's service (none in the scene: the journal
  // waits). Passes only for a registered player, from level 100, after a purchase, or once the full
  // snapshot has been taken; takes that snapshot first when it has not been.
  static void Flush();
  // After a registration: a full snapshot and a Flush when the account's record is missing or
  // behind the device's level.
  static void FlushIfNotExists();
  // The record of the account (else of the device) back into local storage, with the loading
  // overlay up meanwhile and a toast at the end.
  static void Restore();
  // An upload without Flush's conditions.
  void FlushToBackend();

  // The full snapshot: every remotely saved value of the key table (a language-sensitive one for
  // every used language and the running one) into the journal; reaches RemoteProgressCreated.
  static void CreateChanges();
  // Copies the value stored under the name (the key's default when absent) into the journal's group
  // of the key's kind; records and lists other than a score are skipped.
  static void LoadCurrent(const std::string& storedName, const IStorageKey& storageKey);

  bool IsUploading() const { return uploadRoutine.IsRunning(); }
  bool IsRestoring() const { return restoreRoutine.IsRunning(); }
  // FlushIfNotExists is reading the account's record.
  bool IsCheckingRecord() const { return firstRoutine.IsRunning(); }
  // Set while the last upload attempt found the record ahead of the device; a restore clears it.
  bool IsHeldForRestore() const { return heldForRestore; }

 protected:
  // Flushes once.
  void OnEnable() override;
  // An upload cut off gives its changes back to the journal.
  void OnDisable() override;

 private:
  void StartUpload();
  engine::Routine FlushAll();
  engine::Routine FlushFirst();
  engine::Routine RestoreData();
  // Writes the record into local storage and settles the journal; false when a write failed.
  bool ApplyRecord(const ChangeTrack& record);
  void RefreshAfterRestore(bool levelChanged);
  // Whether the record holds a level or gold that the device has not caught up with.
  static bool IsAhead(const ChangeTrack& record);
  // The record's gold as this device last uploaded or restored it.
  static void RememberCloudGold(const ChangeTrack& record);

  engine::RoutineHandle uploadRoutine;
  engine::RoutineHandle restoreRoutine;
  engine::RoutineHandle firstRoutine;
  // The changes of the running upload, until the record has answered.
  std::optional<ChangeTrack> inFlight;
  bool uploadWanted = false;
  bool heldForRestore = false;
};
