#pragma once
// The ping behind the server clock: writes the remote database's server-timestamp placeholder into
// the player's own node under "pings" and reads the node back, which gives the database's time. The
// node is fixed when the repository is made (the sticky user id, so another sign-in keeps pinging the
// same node); a new repository is made for every fetch.
//
// Main thread: the remote calls complete on the database's thread and resume where the caller awaits
// them (the main thread for the clock).
#include "engine/core/DateTime.h"
#include "engine/core/Task.h"
#include "platform/database/DataSnapshot.h"
#include "platform/database/DatabaseReference.h"

class ConnectivityPingRepository {
 public:
  // Throws std::runtime_error when no remote services are set up, DatabaseError for a user id that
  // is no valid key.
  ConnectivityPingRepository();

  // Sets the node to the server-timestamp placeholder; faults when the write fails.
  engine::Task<void> Ping();
  // Pings, then reads the node back: the database's time as a UTC date. A failed ping faults; a
  // read-back that fails or holds no number gives the smallest date instead.
  engine::Task<engine::DateTime> GetServerTime();

  // The UTC date of a read-back node (milliseconds since 1970-01-01 UTC, as a whole number or its
  // decimal text); the smallest date when the node holds no such number.
  static engine::DateTime ServerTimeOf(const platform::DataSnapshot& snapshot);

  const platform::DatabaseReference& PingReference() const { return pingReference; }

 private:
  platform::DatabaseReference pingReference;
};
