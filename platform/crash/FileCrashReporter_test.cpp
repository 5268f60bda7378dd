#include "platform/crash/FileCrashReporter.h"

#include "platform/core/FileUtil.h"
#include "platform/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace platform {
namespace {

TEST(FileCrashReporterTest, ReportsAreAppendedWithoutSecrets) {
  testing::TempFolder folder;
  FileCrashReporter reporter(folder / "crash-reports.log");
  reporter.RecordException(std::make_exception_ptr(std::runtime_error("FlushChanges + timed out")));
  reporter.RecordNonFatal("DescriptiveError",
                          "sign-in failed for eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJzYW5kYm94In0.c2lnbmF0dXJlLXBhcnQ with "
                          "password=hunter22 and {\"accessToken\":\"abc123\"}");
  reporter.SetCollectionEnabled(false);
  reporter.RecordNonFatal("DescriptiveError", "dropped while collection is off");

  auto recent = reporter.Recent();
  ASSERT_EQ(recent.size(), 2u);
  EXPECT_EQ(recent[0].typeName, "std::runtime_error");
  EXPECT_EQ(recent[0].description, "FlushChanges + timed out");
  auto text = files::ReadFile(folder / "crash-reports.log").value_or("");
  for (const char* secret : {"eyJzdWIiOiJzYW5kYm94In0", "hunter22", "abc123", "dropped"}) {
    EXPECT_EQ(text.find(secret), std::string::npos) << secret;
  }
  EXPECT_NE(text.find("sign-in failed for [redacted] with password=[redacted]"), std::string::npos) << text;
}

}  // namespace
}  // namespace platform
