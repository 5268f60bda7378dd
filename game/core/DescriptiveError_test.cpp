/*
 * Checks the wrapper's text forms and what Log writes. The fixture installs test platform services
 * and captures the log, so a reported failure can be read back from both. The last test does
 * without the fixture and installs no services, to show that the error log does not depend on
 * them.
 */
#include "game/core/DescriptiveError.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/core/CrashReports_test.h"

namespace {

class DescriptiveErrorTest : public ::testing::Test {
 protected:
  InstalledTestServices services;
  engine::LogCapture capture;
};

TEST_F(DescriptiveErrorTest, MessageAndTextFormNameTheWrappedError) {
  const DescriptiveError error(std::make_exception_ptr(std::invalid_argument("bad level")), "init_shop");
  EXPECT_EQ(error.Message(), "init_shop + std::invalid_argument: bad level");
  EXPECT_STREQ(error.what(), error.Message().c_str());
  EXPECT_EQ(error.ToString(), error.Message() + " + DescriptiveError: " + error.Message());

  const auto wrapped = DescriptiveError::Wrap("plain", "FlushChanges");
  // Wrap puts plain text into a std::runtime_error, which is why that type name appears.
  EXPECT_EQ(wrapped.Message(), "FlushChanges + std::runtime_error: plain");
  // A wrapped DescriptiveError contributes its own full text form.
  const DescriptiveError outer(std::make_exception_ptr(wrapped), "outer");
  EXPECT_EQ(outer.Message(), "outer + " + wrapped.ToString());
}

TEST_F(DescriptiveErrorTest, LogWritesTheErrorLogAndReportsANonFatal) {
  try {
    throw std::runtime_error("no network");
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "RemoteConfig could not be initialized");
  }
  const auto lines = capture.Lines();
  // A single line also shows that reporting worked at the first try: a failure inside Log would
  // add an error line of its own.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
  // Only the start is compared; what follows is the message repeated after "DescriptiveError: ".
  EXPECT_EQ(lines[0].text.rfind("RemoteConfig could not be initialized + std::runtime_error: no network + ", 0), 0u);
  const auto reports = services.CrashReports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].typeName, "DescriptiveError");
  EXPECT_EQ(reports[0].description, lines[0].text);
}

TEST_F(DescriptiveErrorTest, LogWithADescriptionObject) {
  // nullptr picks the overload for an absent object, while the pointer to int below goes through
  // the template, which formats the value it points to as "42".
  DescriptiveError::Log("toast failed", nullptr);
  const int code = 42;
  DescriptiveError::Log("toast failed", &code);
  const auto lines = capture.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text.rfind("Description object is null + std::runtime_error: toast failed", 0), 0u);
  EXPECT_EQ(lines[1].text.rfind("42 + std::runtime_error: toast failed", 0), 0u);
}

TEST(DescriptiveErrorWithoutServicesTest, LogStillWritesTheErrorLog) {
  engine::LogCapture capture;
  EXPECT_NO_THROW(DescriptiveError::Log("x", "before start-up"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "before start-up + std::runtime_error: x"));
}

}  // namespace
