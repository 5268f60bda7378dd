#pragma once
// The two database operations of cloud save: write a change journal under a player's record, and
// read a record back as a change journal. A record lives at "{progress type}/{id}" ("playerProgress"
// by the signed-in user's id, "deviceProgress" by the device's identifier) with one child per journal
// group and, below it, one per stored key.
//
// Threads: the calls may start anywhere; the tasks complete on the database's thread and resume
// where the caller awaits them (the main thread for cloud save).
#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "game/storage/ChangeTrack.h"

class RemoteProgressRepository {
 public:
  RemoteProgressRepository() = delete;

  // Writes every entry of the journal in one update: the record takes all of it or, when the write
  // fails, none of it (the task then faults, and the caller still holds every change). Nothing is
  // written, and the task completes, when the type, the id or the journal is empty.
  static engine::Task<void> FlushChanges(std::string progressType, std::string id, ChangeTrack changeTrack);
  // The record, none when the type or id is empty or no record exists. Only the names cloud save
  // carries are read, each in its own group (RemoteSavedKeys); the rest of the record is left out and
  // logged by name. Faults when the read fails or the record is no JSON object.
  static engine::Task<std::optional<ChangeTrack>> Read(std::string progressType, std::string id);
  // Read, with a failure logged ("RestoreRemoterogress") and answered as none.
  static engine::Task<std::optional<ChangeTrack>> Restore(std::string progressType, std::string id);
};
