/*
 * Fetches location pictures and thumbnails that are not yet on the device and writes them to the
 * picture folders. The level and recovery triggers first make sure the tour is configured, then
 * queue a worker job that starts a download task. Download and DownloadThumb share Run, which
 * follows the tour's links and calls Fetch for each missing file, while recovery calls Fetch
 * directly. Fetch throws on failure; the runs catch that and report it themselves, because no
 * caller waits for the queued work.
 */
#include "game/content/BackgroundImageService.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/ProcessState.h"
#include "engine/render/ImageHeader.h"
#include "engine/scene/Waits.h"
#include "game/content/BackgroundImages.h"
#include "game/content/WorldTourData.h"
#include "game/core/DescriptiveError.h"
#include "game/core/RandomGenerator.h"
#include "game/core/WorkerJobs.h"
#include "game/modes/ChallengesData.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "platform/Services.h"
#include "platform/core/FileUtil.h"
#include "platform/files/StorageError.h"

namespace fs = std::filesystem;

int BackgroundImageService::buffer = 5;

namespace {

constexpr std::string_view kDownloadFailed = "Download bg images could not be completed";
constexpr std::string_view kRecoverFailed = "Recover bg images could not be complete";

std::function<void()>& SignInAgainHook() {
  static std::function<void()> hook;
  static const bool hooked = engine::OnProcessReset([] { hook = nullptr; });
  (void)hooked;
  return hook;
}

// Selects the remote folder, the local folder and the presence check, so that one run serves both
// pictures and thumbnails.
enum class Kind { Picture, Thumb };

// Id 12 gives "BackgroundImages/12.jpg" for the picture and "BackgroundThumbs/12.jpg" for the
// thumbnail.
std::string RemotePath(Kind kind, int backgroundId) {
  return std::string(kind == Kind::Picture ? "BackgroundImages/" : "BackgroundThumbs/") + std::to_string(backgroundId) +
         ".jpg";
}
fs::path Folder(Kind kind) {
  return kind == Kind::Picture ? BackgroundImages::BackgroundsFolder() : BackgroundImages::ThumbsFolder();
}
fs::path LocalFile(Kind kind, int backgroundId) {
  return kind == Kind::Picture ? BackgroundImages::BackgroundFile(backgroundId) : BackgroundImages::ThumbFile(backgroundId);
}
bool IsPresent(Kind kind, int backgroundId) {
  return kind == Kind::Picture ? BackgroundImages::HasImageDownloaded(backgroundId)
                               : BackgroundImages::HasThumbImageDownloaded(backgroundId);
}

// A picture is written only when its header declares a size the game will decode.
void CheckDeclaredSize(const std::vector<std::uint8_t>& bytes, const std::string& remotePath) {
  const auto header = engine::ImageHeader::Read(bytes);
  if (!header) throw std::runtime_error(remotePath + " is not a PNG or JPEG picture");
  constexpr int kMax = BackgroundImageService::kMaxPictureDimension;
  // The upper limit is inclusive: 4096x4096 passes, while 4097x1 and 0x10 are refused.
  if (header->width <= 0 || header->height <= 0 || header->width > kMax || header->height > kMax) {
    throw std::runtime_error(remotePath + " declares " + std::to_string(header->width) + "x" +
                             std::to_string(header->height) + " pixels, more than the pictures may have");
  }
}

// Either writes the complete file or throws. The size check comes before the write, so a refused
// picture leaves no file that a later presence check would take for a finished download.
engine::Task<void> Fetch(Kind kind, int backgroundId) {
  const auto services = platform::Services::Current();
  if (!services) throw std::runtime_error("the remote services are not set up");
  const std::string remotePath = RemotePath(kind, backgroundId);
  const std::vector<std::uint8_t> bytes =
      co_await services->Files().GetBytesAsync(remotePath, BackgroundImageService::kMaxPictureBytes);
  CheckDeclaredSize(bytes, remotePath);
  platform::files::WriteFileAtomically(
      LocalFile(kind, backgroundId), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void ReportFailure(std::exception_ptr error, std::string_view message) {
  // A run can fail on any thread, so the hook is called from the main thread's queue. It is looked
  // up when the posted call runs, so the hook set at that moment is used, and none is fine.
  engine::MainThreadQueue::Post([] {
    if (const auto& hook = SignInAgainHook()) hook();
  });
  DescriptiveError::Log(error, message);
}

// The locations' table and links are built on the main thread before any worker reads them.
void EnsureTourConfigured() {
  // A filled country list counts as configured, so repeated calls do no further work.
  if (WorldTourData::CountryList().empty()) WorldTourData::Configure();
}

// Makes one pass along the tour. A given location means that one alone and the level is ignored;
// otherwise the pass starts at the level's location and takes buffer steps, so 5 covers it and the
// next four. A file already present is skipped but still uses up a step. The first failed fetch
// ends the pass, yet the task itself completes normally once the failure is reported.
engine::Task<void> Run(Kind kind, int level, std::shared_ptr<Location> location) {
  const int n = location ? 1 : BackgroundImageService::buffer;
  std::exception_ptr failure;
  try {
    fs::create_directories(Folder(kind));
    if (!location) {
      RandomGenerator own;
      location = WorldTourData::GetLocationForLevel(level, own);
    }
    // The links are plain pointers, so the tour's own list must keep the later locations alive
    // while the pass waits on a fetch.
    const Location* current = location.get();
    for (int i = 0; i < n; ++i) {
      // Past the last link the remaining steps do nothing.
      if (!current) continue;
      if (!IsPresent(kind, current->BackgroundId)) co_await Fetch(kind, current->BackgroundId);
      current = current->Next;
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) ReportFailure(failure, kDownloadFailed);
}

}  // namespace

BackgroundImageService::BackgroundImageService(const BackgroundImageService& other)
    : BrindleSingleton<BackgroundImageService>(other) {}

void BackgroundImageService::SetSignInAgain(std::function<void()> signInAgain) {
  SignInAgainHook() = std::move(signInAgain);
}

void BackgroundImageService::Start() {
  BrindleSingleton<BackgroundImageService>::Start();
  // The folder root and the tour are set before the routine and the listener exist, since the jobs
  // these queue depend on both.
  BackgroundImages::SetPersistentDataPath(engine::Application::persistentDataPath());
  EnsureTourConfigured();
  StartRoutine(StartupRoutine());
  if (!levelListener)
    levelListener = LS::RegisterListenerOn<std::int32_t>(SKe::Level, [](const std::int32_t& level) { OnLevelChange(level); });
}

void BackgroundImageService::OnDestroy() {
  if (levelListener) LS::RemoveListenerOn(SKe::Level, *levelListener);
  levelListener.reset();
  BrindleSingleton<BackgroundImageService>::OnDestroy();
}

engine::Routine BackgroundImageService::StartupRoutine() {
  co_await WaitForGameLoad(0);
  CheckAndDownloadImages();
  DownloadNextChallengeImage();
}

engine::Task<void> BackgroundImageService::Download(int level, std::shared_ptr<Location> location) {
  return Run(Kind::Picture, level, std::move(location));
}

engine::Task<void> BackgroundImageService::DownloadThumb(int level, std::shared_ptr<Location> location) {
  return Run(Kind::Thumb, level, std::move(location));
}

engine::Task<void> BackgroundImageService::DownloadForce(int level, std::shared_ptr<Location> location) {
  // Run reports its failures instead of throwing them, so the thumbnail is still tried after a
  // failed picture. The location is copied here because the second call needs it too.
  co_await Download(level, location);
  co_await DownloadThumb(level, location);
}

engine::Task<void> BackgroundImageService::DownloadRemoteImages(int level, std::shared_ptr<Location> location) {
  return DownloadForce(level, std::move(location));
}

void BackgroundImageService::CheckAndDownloadImages() { OnLevelChange(LSh::CurrentLevel()); }

void BackgroundImageService::OnLevelChange(int level) {
  EnsureTourConfigured();
  // The level is captured by value, as the job runs later. The job does not wait for the task it
  // starts, so errors have to be handled inside the run.
  WorkerJobs::Add([level] { DownloadRemoteImages(level, nullptr); });
}

void BackgroundImageService::DownloadNextChallengeImage() {
  // The list is taken here, on the main thread, and travels with the job.
  WorkerJobs::Add([locations = ChallengesData::ChallengeLocations()] { DownloadChallengeImages(locations); });
}

// Handles at most one location per call: the first in list order whose picture is missing. With
// the first two present, the third is fetched. Only the picture decides the choice, not the
// thumbnail.
engine::Task<void> BackgroundImageService::DownloadChallengeImages(
    std::vector<std::shared_ptr<Location>> challengeLocations) {
  std::exception_ptr failure;
  std::shared_ptr<Location> next;
  try {
    fs::create_directories(BackgroundImages::BackgroundsFolder());
    for (const auto& location : challengeLocations) {
      if (location && !BackgroundImages::HasImageDownloaded(location->BackgroundId)) {
        next = location;
        break;
      }
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    ReportFailure(failure, kDownloadFailed);
    co_return;
  }
  if (!next) co_return;
  // The level 0 has no effect, because a location is given.
  co_await Download(0, next);
  co_await DownloadThumb(0, next);
}

void BackgroundImageService::Recover() { StartRoutine(RecoverRoutine()); }

engine::Routine BackgroundImageService::RecoverRoutine() {
  co_await WaitForBackend();
  co_await engine::WaitForSeconds(0.1f);
  // Read after the waits, so the recovery covers the level stored by then and not the one at the
  // time of the call.
  const int level = LSh::CurrentLevel();
  EnsureTourConfigured();
  WorkerJobs::Add([level] { RecoverTask(level); });
}

engine::Task<void> BackgroundImageService::RecoverTask(int level) {
  // The two kinds of failure are kept apart: a storage error goes through ReportFailure, which
  // also asks for a new sign-in, while other errors are only logged.
  std::exception_ptr storageFailure;
  std::string otherFailure;
  try {
    fs::create_directories(BackgroundImages::BackgroundsFolder());
    fs::create_directories(BackgroundImages::ThumbsFolder());
    std::vector<std::shared_ptr<Location>> reached;
    // The start level itself counts as reached: at level 12 a location starting at 12 is included
    // and one starting at 13 is not.
    for (const auto& location : WorldTourData::Locations())
      if (location->StartLevel <= level) reached.push_back(location);
    // Highest CountryOrder first, so a recovery that stops early has already tried the furthest
    // countries. The stable sort keeps list order within a country order.
    std::stable_sort(reached.begin(), reached.end(),
                     [](const auto& a, const auto& b) { return a->CountryOrder > b->CountryOrder; });
    for (const auto& location : reached) {
      // The first failure leaves the loop and ends the recovery. A later one walks the list again
      // and skips the files that are already there.
      if (!BackgroundImages::HasImageDownloaded(location->BackgroundId)) co_await Fetch(Kind::Picture, location->BackgroundId);
      if (!BackgroundImages::HasThumbImageDownloaded(location->BackgroundId))
        co_await Fetch(Kind::Thumb, location->BackgroundId);
    }
  } catch (const platform::StorageError&) {
    storageFailure = std::current_exception();
  } catch (const std::exception& e) {
    otherFailure = e.what();
  } catch (...) {
    otherFailure = "unknown error";
  }
  if (storageFailure) ReportFailure(storageFailure, kRecoverFailed);
  if (!otherFailure.empty()) engine::Log::Error("The picture recovery ended: {}", otherFailure);
}
