#pragma once
// The scene's picture download service: fetches location pictures and thumbnails from the remote
// file store ahead of need (the current level's location and the next four at start and on every
// level change, the next missing expedition picture, one location on demand, and a recovery of
// every reached location). A fetch that fails ends its run, asks the sign-in component to sign in
// again and is reported; nothing is marked, so the next trigger tries again.
//
// Downloaded pictures are outside input: at most 2 MiB, and their declared size (at most
// 4096 x 4096) is read from the header before anything is written; each file is written to a unique
// temporary name and renamed, so overlapping runs never leave a torn picture.
//
// Threads: the triggers run on the main thread and queue worker jobs; the runs go on on whatever
// thread completes their reads and touch only the file store and the picture folders. A run from a
// level draws a location past the tour from a generator of its own.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/scene/Routine.h"
#include "game/content/Location.h"
#include "game/core/BrindleSingleton.h"

class BackgroundImageService : public BrindleSingleton<BackgroundImageService> {
 public:
  // Locations one run from a level covers.
  static int buffer;
  static constexpr std::size_t kMaxPictureBytes = 2 * 1024 * 1024;
  static constexpr int kMaxPictureDimension = 4096;

  BackgroundImageService() = default;
  BackgroundImageService(const BackgroundImageService& other);

  // The location's picture, then its thumbnail, each only when missing.
  static engine::Task<void> DownloadForce(int level, std::shared_ptr<Location> location);
  static engine::Task<void> DownloadRemoteImages(int level, std::shared_ptr<Location> location);
  // Main thread: queue a run for the stored level / for `level`.
  static void CheckAndDownloadImages();
  static void OnLevelChange(int level);
  // Main thread: queue the fetch of the next missing expedition picture.
  static void DownloadNextChallengeImage();
  static engine::Task<void> DownloadChallengeImages(std::vector<std::shared_ptr<Location>> challengeLocations);
  // Main thread: once signed in, queue the recovery of every reached location.
  void Recover();
  static engine::Task<void> RecoverTask(int level);

  // One run over pictures / thumbnails from a location (or from the level's location).
  static engine::Task<void> Download(int level, std::shared_ptr<Location> location);
  static engine::Task<void> DownloadThumb(int level, std::shared_ptr<Location> location);

  // The sign-in component's "wait and sign in again", started on the main thread after a failed
  // fetch; the sign-in component sets it. Cleared by the process reset.
  static void SetSignInAgain(std::function<void()> signInAgain);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine StartupRoutine();
  engine::Routine RecoverRoutine();

  std::optional<engine::EventHandle> levelListener;
};
