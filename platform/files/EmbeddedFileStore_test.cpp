/*
 * Exercises the store through the test services, with real files in the server folder and a
 * signed-in user. Each test reads or downloads objects and checks either the content or the exact
 * StorageErrorCode of the faulted task, and the download tests also check what is left on the
 * device side.
 */
#include "platform/files/EmbeddedFileStore.h"

#include "platform/core/FileUtil.h"
#include "platform/files/StorageError.h"
#include "platform/testing/TestServices.h"

#include <gtest/gtest.h>

#include <fstream>

namespace platform {
namespace {

using testing::Await;
using testing::TestServices;

// Waits for the task and returns the code it failed with. Success is recorded as a test failure,
// so the Unavailable returned afterwards cannot pass unnoticed.
template <typename T>
StorageErrorCode Fault(const engine::Task<T>& task) {
  task.Wait();
  try {
    task.Result();
  } catch (const StorageError& e) {
    return e.Code();
  }
  ADD_FAILURE() << "did not fail with a StorageError";
  return StorageErrorCode::Unavailable;
}

class EmbeddedFileStoreTest : public ::testing::Test {
 protected:
  // Reads are refused for an empty user id, so the fixture signs in after placing its 1000-byte
  // object.
  void SetUp() override {
    files::WriteFileAtomically(services.ServerDir() / "files" / "BackgroundImages" / "7.jpg", std::string(1000, 'x'));
    Await(services->Auth().SignInAnonymouslyAsync());
  }
  TestServices services;
};

TEST_F(EmbeddedFileStoreTest, BytesWithSizeCap) {
  auto& store = services->Files();
  EXPECT_EQ(Await(store.GetBytesAsync("BackgroundImages/7.jpg", 1000)).size(), 1000u);
  EXPECT_EQ(Fault(store.GetBytesAsync("BackgroundImages/7.jpg", 999)), StorageErrorCode::SizeExceeded);
  EXPECT_EQ(Fault(store.GetBytesAsync("BackgroundImages/8.jpg", 1000)), StorageErrorCode::ObjectNotFound);
  // The names fail on "..", on an empty segment, on being empty and on the backslash. InvalidPath
  // rather than ObjectNotFound shows that the name is checked before the lookup.
  for (const char* unsafe : {"../accounts.json", "BackgroundImages/../../signing.key", "a//b", "", "a\\b"}) {
    EXPECT_EQ(Fault(store.GetBytesAsync(unsafe, 1 << 20)), StorageErrorCode::InvalidPath) << unsafe;
  }
  services->Auth().SignOut();
  // The object still exists, so only the missing user can cause this error.
  EXPECT_EQ(Fault(store.GetBytesAsync("BackgroundImages/7.jpg", 1000)), StorageErrorCode::Unauthorized);
}

TEST_F(EmbeddedFileStoreTest, DownloadToFile) {
  auto target = services.Folder() / "device" / "Backgrounds" / "7.jpg";
  // Uses the overload without a cap, which applies kDefaultMaxFileBytes.
  Await(services->Files().GetFileAsync("BackgroundImages/7.jpg", target));
  EXPECT_EQ(files::ReadFile(target), std::string(1000, 'x'));
  EXPECT_EQ(Fault(services->Files().GetFileAsync("BackgroundImages/9.jpg", target.parent_path() / "9.jpg")),
            StorageErrorCode::ObjectNotFound);
  EXPECT_FALSE(std::filesystem::exists(target.parent_path() / "9.jpg"));
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(target.parent_path())) ++entries;
  // The one entry is 7.jpg; a leftover temporary file would make it two.
  EXPECT_EQ(entries, 1u) << "no temporary file is left behind";
}

TEST_F(EmbeddedFileStoreTest, ADownloadIsCappedLikeAByteRead) {
  const auto objects = services.ServerDir() / "files" / "BackgroundImages";
  files::WriteFileAtomically(objects / "exact.jpg", std::string(FileStore::kDefaultMaxFileBytes, 'x'));
  // A file of 8 GiB that takes no room: read whole, it would exhaust the memory.
  {
    std::ofstream huge(objects / "huge.jpg", std::ios::binary);
    // Seeks to offset 8589934591 and writes one byte, giving a length of exactly 2^33. The shift
    // needs the wide type, as it would overflow a 32-bit int.
    huge.seekp((std::streamoff{1} << 33) - 1);
    huge.put('x');
  }
  const auto device = services.Folder() / "device";
  Await(services->Files().GetFileAsync("BackgroundImages/exact.jpg", device / "exact.jpg"));
  EXPECT_EQ(std::filesystem::file_size(device / "exact.jpg"), FileStore::kDefaultMaxFileBytes);
  EXPECT_EQ(Fault(services->Files().GetFileAsync("BackgroundImages/huge.jpg", device / "huge.jpg")),
            StorageErrorCode::SizeExceeded);
  // The same object passed under the default cap, so the explicit 1000 is what refuses it.
  EXPECT_EQ(Fault(services->Files().GetFileAsync("BackgroundImages/exact.jpg", device / "small.jpg", 1000)),
            StorageErrorCode::SizeExceeded);
  EXPECT_EQ(Fault(services->Files().GetBytesAsync("BackgroundImages/huge.jpg", 1 << 20)), StorageErrorCode::SizeExceeded);
  // The size check throws before the local write begins, so a refused download leaves no file.
  EXPECT_FALSE(std::filesystem::exists(device / "huge.jpg"));
  EXPECT_FALSE(std::filesystem::exists(device / "small.jpg"));
}

}  // namespace
}  // namespace platform
