#pragma once
// Saves the changed progress to the cloud. In this form nothing is sent: Flush leaves the change
// journal as it is for the cloud save to pick up. Main thread only.
class RemoteProgressService {
 public:
  RemoteProgressService() = delete;
  static void Flush() {}
  static void FlushIfNotExists() {}
  static void Restore() {}
};
