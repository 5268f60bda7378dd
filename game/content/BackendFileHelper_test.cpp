/*
 * Runs the downloads against a server started by the fixture: the byte limit from both sides, JSON
 * read into a record, and a copy to disk.
 */
#include "game/content/BackendFileHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "game/content/DownloadsTestFixture_test.h"
#include "platform/core/FileUtil.h"

namespace {

using BackendFileHelperTest = DownloadsTestFixture;

struct Record {
  int value = 0;
};
// The JSON library finds this by argument type when it converts to Record; at() throws when
// "value" is absent.
void from_json(const nlohmann::json& json, Record& record) { json.at("value").get_to(record.value); }

TEST_F(BackendFileHelperTest, ObjectsUpToTenMiBAreReadAndLargerOnesFail) {
  StartServer(nlohmann::json::object(), {{"exact.bin", std::string(BackendFileHelper::kMaxBytes, 'x')},
                                         {"over.bin", std::string(BackendFileHelper::kMaxBytes + 1, 'x')},
                                         {"docs/record.json", R"({"value": 7})"}});
  // The limit is inclusive: exactly 10 MiB is read and one byte more fails.
  EXPECT_EQ(Pump(BackendFileHelper::DownloadFileAsByteArray("exact.bin")).Result().size(), BackendFileHelper::kMaxBytes);
  EXPECT_TRUE(Pump(BackendFileHelper::DownloadFileAsByteArray("over.bin")).IsFaulted());
  EXPECT_EQ(Pump(BackendFileHelper::DownloadJson<Record>("docs/record.json")).Result().value, 7);
  // The object is within the limit but holds only the letter x, so it is the parse that fails the
  // task.
  EXPECT_TRUE(Pump(BackendFileHelper::DownloadJson<Record>("exact.bin")).IsFaulted());

  const auto local = Persistent() / "copy" / "record.json";
  ASSERT_TRUE(Pump(BackendFileHelper::DownloadFile("docs/record.json", local)).IsCompletedSuccessfully());
  EXPECT_EQ(platform::files::ReadFile(local), R"({"value": 7})");
}

}  // namespace
