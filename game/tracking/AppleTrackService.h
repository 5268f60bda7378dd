#pragma once
// The tracking-permission prompt of the phone platform that asks for one; on this platform there is
// no such prompt and the call does nothing.
class AppleTrackService {
 public:
  AppleTrackService() = delete;

  static void AskForTracking() {}
};
