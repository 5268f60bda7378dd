/*
 * Checks that paths resolve only to files under the root, using a small tree of real files in a
 * temporary folder. The fixture writes the files first and then points the process-wide root at
 * them; since that root is static state, it remembers the earlier one and puts it back after each
 * test.
 */
#include "engine/core/Resources.h"

#include "engine/core/Log.h"
#include "engine/core/TempFolder_test.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = Resources::Root();
    std::filesystem::create_directories(root_.path() / "res" / "LanguageData" / "EN");
    // The explicit length keeps the zero byte: from the literal alone the string would end after
    // its first byte.
    Write("res/LanguageData/EN/strings.bytes", std::string("\x01\x00\x02", 3));
    Write("res/LanguageData/EN/strings_offsets.bytes", "x");
    Write("res/AllWordsData/EN.txt", "CAT\nDOG\n");
    Write("res/README", "plain");
    // Lies beside the root, not in it, so a path that climbed out would find a real file and fail
    // the test.
    Write("secret.txt", "outside");
    Resources::SetRoot(root_.path() / "res");
  }
  void TearDown() override { Resources::SetRoot(previous_); }
  void Write(const std::string& relative, const std::string& text) {
    const auto p = root_.path() / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  TempFolder root_;
  std::filesystem::path previous_;
};

TEST_F(ResourcesTest, LoadsByPathWithoutExtension) {
  EXPECT_EQ(Resources::LoadText("AllWordsData/EN"), "CAT\nDOG\n");
  EXPECT_EQ(Resources::LoadBytes("LanguageData/EN/strings"), (std::vector<std::uint8_t>{1, 0, 2}));
  EXPECT_EQ(Resources::LoadText("LanguageData/EN/strings_offsets"), "x");
  EXPECT_EQ(Resources::LoadText("README"), "plain");  // a file without extension
  EXPECT_EQ(Resources::LoadText("AllWordsData/EN.txt"), "CAT\nDOG\n");
}

TEST_F(ResourcesTest, MissingAndEscapingPathsGiveNone) {
  LogCapture log;
  // "LanguageData/EN" names a directory and "LanguageData/EN/str" only the beginning of a file
  // name; both pass the path check and must fail in the lookup itself.
  for (const char* path : {"AllWordsData/DE", "Nothing/At/All", "LanguageData/EN", "LanguageData/EN/str", "",
                           "../secret", "../secret.txt", "AllWordsData/../../secret", "/etc/passwd", "./README",
                           "AllWordsData//EN", "AllWordsData\\EN", "AllWordsData/EN/"}) {
    EXPECT_FALSE(Resources::LoadText(path)) << path;
    EXPECT_FALSE(Resources::LoadBytes(path)) << path;
  }
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "refused resource path \"../secret\""));
}

}  // namespace
}  // namespace engine
