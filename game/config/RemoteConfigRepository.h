#pragma once
// Reads one configuration sheet from the remote database: "config"/"global" or "config"/ a
// language's enumerator name. A node that does not exist, or whose JSON is empty, is an empty
// sheet; a read that fails, or a node that is not a flat object of scalar values, faults the task.
//
// Main thread: the read completes on the database's thread, and the sheet is made where the caller
// awaits it (on the main thread for the game's callers).
#include <string_view>

#include "engine/core/Task.h"
#include "game/config/ConfigSheet.h"
#include "game/core/Language.h"
#include "platform/database/DatabaseReference.h"

class RemoteConfigRepository {
 public:
  static engine::Task<ConfigSheet> GetGlobal();
  static engine::Task<ConfigSheet> Get(::Language language);

  // The node "config" of the process's remote database, made on first use and kept (until the
  // process reset). Throws std::runtime_error when no remote services are set up.
  static platform::DatabaseReference DBReference();

  // The sheet a node's raw JSON text stands for; throws std::invalid_argument (or the JSON
  // reader's error) for text that is not a flat object of scalar values. Strings are held as they
  // are, numbers and booleans as their JSON text.
  static ConfigSheet ParseSheet(std::string_view rawJson);

 private:
  static engine::Task<ConfigSheet> ReadSheet(std::string node);
};
