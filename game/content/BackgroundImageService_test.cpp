/*
 * Runs the picture download and recovery code against a served store and then looks at what
 * reached the device: the names in the Backgrounds and Thumbs folders, the decoded sizes, the log
 * and the number of sign-in requests. A test usually picks location ids, fills a store with
 * Store(ids), starts the server and runs the service through OffMain. Folder contents are compared
 * as whole lists, so a file too many fails a test just as a missing one does. Failures are read
 * through Reported, which also runs the queued sign-in request, so signIns is checked after it.
 */
#include "game/content/BackgroundImageService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/content/AvatarImageService.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"
#include "game/content/BackgroundImages.h"
#include "game/content/DownloadsTestFixture_test.h"
#include "game/content/WorldTourData.h"
#include "platform/core/FileUtil.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

class BackgroundImageServiceTest : public DownloadsTestFixture {
 protected:
  // The tour data is configured before a test body runs, because the tests take their ids from it.
  // The callback replaces the real sign-in with a counter in this fixture.
  BackgroundImageServiceTest() {
    WorldTourData::Configure();
    BackgroundImageService::SetSignInAgain([this] { ++signIns; });
  }
  // The picture ids of the first `n` tour locations from a level's location.
  static std::vector<int> IdsFrom(int level, int n) {
    std::vector<int> ids;
    // The null check comes before the countdown, so the walk also ends at the last tour location
    // and may return fewer than n ids. A test that needs an exact number has to check the size
    // itself.
    for (const Location* l = WorldTourData::GetLocationForLevel(level).get(); l && n-- > 0; l = l->Next)
      ids.push_back(l->BackgroundId);
    return ids;
  }
  static std::vector<std::string> Jpgs(const std::vector<int>& ids) {
    std::vector<std::string> names;
    for (int id : ids) names.push_back(std::to_string(id) + ".jpg");
    // The order is that of text, not of numbers: ids 9 and 10 give 10.jpg before 9.jpg. The lists
    // from FileNames are compared with this order element by element.
    std::sort(names.begin(), names.end());
    return names;
  }
  // Every picture and thumbnail of the ids in the store.
  static std::map<std::string, std::string> Store(const std::vector<int>& ids) {
    // The store's folders are BackgroundImages and BackgroundThumbs, while the device uses
    // Backgrounds and Thumbs. The two kinds also differ in size, 4 pixels wide against 2, so a
    // thumbnail saved as a picture would be noticed by the width checks.
    std::map<std::string, std::string> files;
    for (int id : ids) {
      files["BackgroundImages/" + std::to_string(id) + ".jpg"] = Picture();
      files["BackgroundThumbs/" + std::to_string(id) + ".jpg"] = Picture(2, 2);
    }
    return files;
  }
  bool Reported(const char* message) {
    engine::MainThreadQueue::Drain();  // the sign-in request is started on the main thread
    return app.log().Contains(message);
  }

  // Counts the calls of the sign-in callback. Read it after Reported, since a request still
  // waiting in the main thread queue is not counted yet.
  int signIns = 0;
};

TEST_F(BackgroundImageServiceTest, ARunFromALevelFetchesFiveLocationsOnceAndSkipsBuiltInPictures) {
  const std::vector<int> ids = IdsFrom(1, 5);
  ASSERT_EQ(ids.size(), 5u);
  StartServer(json::object(), Store(ids));

  OffMain([] { return BackgroundImageService::DownloadRemoteImages(1, nullptr); });
  std::vector<int> downloaded;
  for (int id : ids) {
    // A built-in picture counts as downloaded without a file, so it is left out of the files
    // expected in Backgrounds but still has to pass the check below.
    if (!BackgroundImages::IsPreInstalled(id)) downloaded.push_back(id);
    EXPECT_TRUE(BackgroundImages::HasImageDownloaded(id)) << id;
  }
  EXPECT_LT(downloaded.size(), ids.size());  // the tour starts on built-in pictures
  EXPECT_EQ(FileNames(Persistent() / "Backgrounds"), Jpgs(downloaded));
  // Thumbnails are expected for the five ids including the built-in ones: a built-in picture has
  // no built-in thumbnail, so GetThumb depends on a file for it too.
  EXPECT_EQ(FileNames(Persistent() / "Thumbs"), Jpgs(ids));
  ASSERT_TRUE(BackgroundImages::GetBackground(downloaded.front()));
  EXPECT_EQ(BackgroundImages::GetBackground(downloaded.front())->width(), 4);
  EXPECT_EQ(BackgroundImages::GetThumb(ids.front())->width(), 2);

  // Everything is on the device: a second run makes no request, so a failing store goes unnoticed.
  (*services)->EmbeddedFiles().Faults().SetError("the store is down");
  OffMain([] { return BackgroundImageService::DownloadForce(1, nullptr); });
  EXPECT_FALSE(Reported("Download bg images could not be completed"));
  EXPECT_EQ(signIns, 0);
}

TEST_F(BackgroundImageServiceTest, APictureTooLargeOrNotAPictureIsNeverWritten) {
  std::string declaresTooMuch = Picture();
  // Bytes 16 to 19 of a PNG hold its width, high byte first. 0x00001388 is 19 * 256 + 136 = 5000,
  // while the data behind the header stays that of the small picture. The file is therefore tiny
  // and has to be refused for what it declares.
  declaresTooMuch[16] = 0, declaresTooMuch[17] = 0, declaresTooMuch[18] = 0x13, declaresTooMuch[19] = static_cast<char>(0x88);
  std::string overCap = Picture();
  // Zero bytes follow a complete picture up to one byte past the cap, so it is the size that has
  // to get it refused.
  overCap.resize(BackgroundImageService::kMaxPictureBytes + 1, '\0');
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {{"declares 5000 pixels across", declaresTooMuch}, {"over 2 MiB", overCap}, {"not a picture", "hello"}};

  // Takes one location per case, so that no case finds the result of another. Built-in ids are
  // passed over because HasImageDownloaded answers true for them without looking for a file, which
  // would break the check after the download.
  std::vector<std::shared_ptr<Location>> locations;
  for (const auto& l : WorldTourData::Locations())
    if (!BackgroundImages::IsPreInstalled(l->BackgroundId) && locations.size() < std::size(cases)) locations.push_back(l);
  std::map<std::string, std::string> store;
  for (std::size_t i = 0; i < std::size(cases); ++i)
    store["BackgroundImages/" + std::to_string(locations[i]->BackgroundId) + ".jpg"] = cases[i].bytes;
  StartServer(json::object(), store);

  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    // The log is emptied and the sign-in count noted for each case; otherwise the report of the
    // first case would satisfy the checks of the later ones.
    app.log().Clear();
    const int before = signIns;
    OffMain([&] { return BackgroundImageService::Download(-1, locations[i]); });
    EXPECT_FALSE(BackgroundImages::HasImageDownloaded(locations[i]->BackgroundId));
    EXPECT_TRUE(Reported("Download bg images could not be completed"));
    // Relies on the Reported call above having drained the main thread queue, where the sign-in
    // request is started.
    EXPECT_EQ(signIns, before + 1);
  }
  // Looks at the folder and not at the three expected names, so a partial file left under another
  // name would fail here as well.
  EXPECT_EQ(FileNames(Persistent() / "Backgrounds"), std::vector<std::string>{});
}

TEST_F(BackgroundImageServiceTest, APictureThatDoesNotDecodeIsRemovedAndTheRecoveryFetchesItAgain) {
  // Reached at level 20: the first locations of the tour, the last of them not built in.
  std::vector<int> reached;
  for (const auto& l : WorldTourData::Locations())
    if (l->StartLevel <= 20) reached.push_back(l->BackgroundId);
  // The location of level 20 must not be built in, since GetBackground would then load it from the
  // resources and never touch the torn file.
  const int id = WorldTourData::GetLocationForLevel(20)->BackgroundId;
  ASSERT_FALSE(BackgroundImages::IsPreInstalled(id));
  StartServer(json::object(), Store(reached));
  platform::files::WriteFileAtomically(BackgroundImages::BackgroundFile(id), "torn picture");

  // This call does the removal as well as the failed load: the bytes do not decode, so the loader
  // deletes the file and returns none. The existence check that follows depends on it.
  EXPECT_FALSE(BackgroundImages::GetBackground(id));
  EXPECT_FALSE(fs::exists(BackgroundImages::BackgroundFile(id)));

  OffMain([] { return BackgroundImageService::RecoverTask(20); });
  ASSERT_TRUE(BackgroundImages::GetBackground(id));
  // The recovery covers the whole tour up to level 20 and not just the deleted picture, so a
  // thumbnail is expected for each reached location.
  EXPECT_EQ(FileNames(Persistent() / "Thumbs"), Jpgs(reached));
  EXPECT_FALSE(Reported("Recover bg images could not be complete"));

  // A location missing from the store ends the recovery with the report.
  fs::remove_all(Persistent() / "Thumbs");
  OffMain([] { return BackgroundImageService::RecoverTask(30); });
  EXPECT_TRUE(Reported("Recover bg images could not be complete"));
}

TEST_F(BackgroundImageServiceTest, TheServiceQueuesRunsOnceTheGameHasLoadedAndOnEveryLevelChange) {
  int jobs = 0;
  // Jobs are counted and dropped instead of run, so this test needs no server and the count shows
  // just what the service queued.
  WorkerJobs::Redirect([&jobs](std::function<void()>) { ++jobs; });
  auto* service = engine::GameObject::Create("BackgroundImageService")->AddComponent<BackgroundImageService>();
  app.Step(2);
  EXPECT_EQ(jobs, 0);  // waits for the game to load
  AS::HasGameLoaded = true;
  app.Step(2);
  EXPECT_EQ(jobs, 2);  // the current locations and the next expedition picture
  LS::Set(SKe::Level, 7);
  // The third job is there without another app step, so the service reacts to the level change
  // inside LS::Set.
  EXPECT_EQ(jobs, 3);
  engine::Destroy(&service->gameObject());
  // The level changes again only after a step has followed Destroy. The count staying at 3 shows
  // that the destroyed service no longer listens.
  app.Step();
  LS::Set(SKe::Level, 8);
  EXPECT_EQ(jobs, 3);
}

TEST_F(BackgroundImageServiceTest, EachExpeditionCallFetchesTheNextLocationWithoutAPicture) {
  // The list starts with a null entry, which the call has to pass over. The three ids that follow
  // are not built in, so whether a picture is present depends on the files alone.
  std::vector<std::shared_ptr<Location>> expeditions = {nullptr};
  for (int id : {10001, 10002, 10003}) {
    auto location = std::make_shared<Location>();
    location->LocationId = location->BackgroundId = id;
    expeditions.push_back(location);
  }
  StartServer(json::object(), Store({10002}));
  // A picture on the device counts as present although its thumbnail is missing.
  platform::files::WriteFileAtomically(BackgroundImages::BackgroundFile(10001), Picture());

  OffMain([&] { return BackgroundImageService::DownloadChallengeImages(expeditions); });
  EXPECT_EQ(FileNames(Persistent() / "Backgrounds"), Jpgs({10001, 10002}));
  EXPECT_EQ(FileNames(Persistent() / "Thumbs"), Jpgs({10002}));
  // No report also proves that the call stopped after 10002: going on to 10003, which the store
  // lacks, would have failed.
  EXPECT_FALSE(Reported("Download bg images could not be completed"));

  // The next one is missing from the store: reported, and nothing else is tried.
  OffMain([&] { return BackgroundImageService::DownloadChallengeImages(expeditions); });
  EXPECT_TRUE(Reported("Download bg images could not be completed"));
  EXPECT_EQ(FileNames(Persistent() / "Backgrounds"), Jpgs({10001, 10002}));
}

TEST_F(BackgroundImageServiceTest, ARunAtTheLastTourLocationFetchesThatLocationOnly) {
  const auto last = WorldTourData::Locations().back();
  // Guards the premise of the test: with nothing after this location, a run that normally takes
  // five has to end after one.
  ASSERT_EQ(last->Next, nullptr);
  // The store holds this location alone, so a request for any other one would fail and show up as
  // a report.
  StartServer(json::object(), Store({last->BackgroundId}));
  OffMain([&] { return BackgroundImageService::DownloadRemoteImages(last->EndLevel, nullptr); });
  EXPECT_EQ(FileNames(Persistent() / "Backgrounds"), Jpgs({last->BackgroundId}));
  EXPECT_EQ(FileNames(Persistent() / "Thumbs"), Jpgs({last->BackgroundId}));
  EXPECT_FALSE(Reported("Download bg images could not be completed"));
}

TEST_F(BackgroundImageServiceTest, AnAvatarWithoutAPictureStaysNone) {
  // Asked twice so that the answer after a first miss is checked too, not just the answer to a
  // fresh request.
  EXPECT_FALSE(AvatarImageService::Get(-7));
  EXPECT_FALSE(AvatarImageService::Get(-7));
}

}  // namespace
