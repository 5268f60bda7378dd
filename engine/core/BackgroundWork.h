#pragma once
// The background work of the process that a run on a manual clock waits for before each frame:
// thread pools, worker threads and service dispatchers register a probe that tells whether work
// that is due by now is still queued or running. A headless run steps its clock far faster than
// real time; waiting for that work before every frame lets the game see each background result
// in the frame after it was due, the same in every run however fast the frames are, as it does
// when frames take real time.
//
// Concurrency: Register and Unregister from any thread; a probe is called with the registry's lock
// held, so it must not register or unregister. WaitIdle from the main thread.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class BackgroundWork {
 public:
  using Id = std::uint64_t;
  // Returns true while due work is queued or running.
  using Probe = std::function<bool()>;

  static Id Register(std::string name, Probe busy);
  static void Unregister(Id id);

  // Waits until no probe reports work, at most `limitSeconds` of real time; false (and a warning
  // naming what is still busy) when it gave up.
  static bool WaitIdle(double limitSeconds = 10.0);
};

}  // namespace engine
