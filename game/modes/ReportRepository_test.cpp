/*
 * Sends reports to a test server and reads what it stored straight from its files, then checks
 * that a refused write shows up as a failed task.
 */
#include "game/modes/ReportRepository.h"

#include <gtest/gtest.h>

#include <set>

#include "game/config/ConfigTestFixture.h"
#include <fstream>

namespace {

using ReportRepositoryTest = ConfigTestFixture;

// The server's stored "reports" node (no client may read it back).
nlohmann::json StoredReports(const std::filesystem::path& serverDir) {
  // A file that was never written gives a null value, so the caller's is_object check fails with a
  // message instead of the parser throwing.
  std::ifstream in(serverDir / "database" / "7265706f727473.json");
  return in ? nlohmann::json::parse(in) : nlohmann::json();
}

TEST_F(ReportRepositoryTest, EachReportIsANewRecordUnderItsOwnIdAndAHostileWordStaysAWord) {
  StartServer(nlohmann::json::object());
  ReportModel model;
  model.Word = R"(X"}, "Type": "hack)";
  model.LevelId = 25;
  model.Date = engine::DateTime(2026, 3, 5, 14, 7, 9);
  Pump(ReportRepository::Send(model));
  // The same model goes out twice, so two entries prove that the id does not depend on the
  // content.
  Pump(ReportRepository::Send(model));
  const nlohmann::json reports = StoredReports(services->ServerDir());
  ASSERT_TRUE(reports.is_object()) << reports.dump();
  ASSERT_EQ(reports.size(), 2u);
  std::set<std::string> ids;
  for (const auto& [id, record] : reports.items()) {
    ids.insert(id);
    // A GUID in text form has 32 hex digits and 4 hyphens, 36 characters in all.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(record["Word"], model.Word);
    EXPECT_EQ(record["Type"], "WordMissing");
    EXPECT_EQ(record["LevelId"], 25);
  }
  EXPECT_EQ(ids.size(), 2u);
}

TEST_F(ReportRepositoryTest, ARefusedWriteIsAFailedTask) {
  StartServer(nlohmann::json::object());
  (*services)->EmbeddedDb().Faults().SetError("write refused");
  EXPECT_TRUE(Pump(ReportRepository::Send(ReportModel{})).IsFaulted());
}

}  // namespace
