/*
 * Tests packs directly, by writing, opening and looking up entries, and through Resources, where a
 * pack stands in for a folder. The damage cases patch the bytes of one good pack and expect Open
 * to refuse each result and log it. The tests work in temporary folders, and the fixture puts the
 * resource root back afterwards because it is shared by the whole process.
 */
#include "engine/core/ResourcePack.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TempFolder_test.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace engine {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class ResourcePackTest : public ::testing::Test {
 protected:
  // Saved before a test can call SetRoot; without the restore, later tests would look for
  // resources in a temporary folder that is gone.
  void SetUp() override { previous_ = Resources::Root(); }
  void TearDown() override { Resources::SetRoot(previous_); }

  std::filesystem::path PackFile(const std::string& name = "Levels.pack") const { return root_.path() / name; }
  std::string ReadFile(const std::filesystem::path& file) const {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void WriteFile(const std::filesystem::path& file, const std::string& bytes) const {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  }

  TempFolder root_;
  std::filesystem::path previous_;
};

TEST_F(ResourcePackTest, FilesReadBackByNameAndByNameWithoutExtension) {
  ResourcePack::Write(PackFile(), {{"1.json", Bytes("{\"a\":1}")},
                                   {"2.json", Bytes("two")},
                                   {"empty.bytes", {}},
                                   {"b.txt", Bytes("text")},
                                   {"b.json", Bytes("json")},  // first by name: b.json before b.txt
                                   {"README", Bytes("plain")}});
  const auto pack = ResourcePack::Open(PackFile());
  ASSERT_TRUE(pack);
  EXPECT_EQ(pack->size(), 6u);
  EXPECT_EQ(pack->Names().front(), "1.json");
  struct Case {
    const char* name;
    // nullopt expects a missing entry, while "" expects one that exists and has no bytes.
    std::optional<std::string> bytes;
  };
  // "1.txt" must miss although the stem "1" exists: a name given with an extension matches only in
  // full. "README" has no stem and is found by its exact name alone.
  const Case cases[] = {
      {"1", "{\"a\":1}"}, {"1.json", "{\"a\":1}"}, {"2", "two"},      {"empty", ""},
      {"b", "json"},      {"b.txt", "text"},       {"README", "plain"}, {"3", std::nullopt},
      {"1.txt", std::nullopt}, {"", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto read = pack->Read(c.name);
    EXPECT_EQ(read.has_value(), c.bytes.has_value()) << c.name;
    if (read && c.bytes) {
      EXPECT_EQ(std::string(read->begin(), read->end()), *c.bytes) << c.name;
    }
    EXPECT_EQ(pack->Contains(c.name), c.bytes.has_value()) << c.name;
  }
  EXPECT_FALSE(ResourcePack::Open(PackFile("none.pack")));
}

TEST_F(ResourcePackTest, ResourcesReadAFolderFromItsPackAndLooseFilesWin) {
  ResourcePack::Write(root_.path() / "LevelData" / "EN.pack", {{"1.json", Bytes("packed one")}, {"2.json", Bytes("packed two")}});
  // The loose folder exists but holds only 2.json, so 1.json has to come from the pack: the choice
  // is made per file, not per folder.
  WriteFile(root_.path() / "LevelData" / "EN" / "2.json", "loose two");
  Resources::SetRoot(root_.path());
  EXPECT_EQ(Resources::LoadText("LevelData/EN/1"), "packed one");
  EXPECT_EQ(Resources::LoadBytes("LevelData/EN/1.json"), Bytes("packed one"));
  EXPECT_EQ(Resources::LoadText("LevelData/EN/2"), "loose two");
  EXPECT_TRUE(Resources::Exists("LevelData/EN/1"));
  EXPECT_FALSE(Resources::Exists("LevelData/EN/3"));
  EXPECT_FALSE(Resources::LoadText("LevelData/DE/1"));
  // The path would lead back to 1.json if "..", a parent step, were resolved; it has to read as
  // missing instead.
  EXPECT_FALSE(Resources::LoadText("LevelData/EN/../EN/1"));
  EXPECT_FALSE(Resources::Find("LevelData/EN/1"));  // no loose file to hand to other loaders

  // A new root forgets the packs of the old one.
  TempFolder other;
  Resources::SetRoot(other.path());
  EXPECT_FALSE(Resources::LoadText("LevelData/EN/1"));
}

TEST_F(ResourcePackTest, ADamagedPackReadsAsMissingAndIsLogged) {
  ResourcePack::Write(PackFile(), {{"1.json", Bytes("one")}, {"2.json", Bytes("two")}});
  const std::string good = ReadFile(PackFile());
  // Header: magic 0-3, version 4-7, count 8-11, index length 12-15; the first entry's name length
  // at 16-17, its name at 18-23, offset at 24-31, size at 32-39.
  auto with = [&](std::size_t at, std::string bytes) { return good.substr(0, at) + bytes + good.substr(at + bytes.size()); };
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The good pack has 16 header bytes, two index entries of 2 + 6 + 16 = 24 bytes and 6 data
  // bytes, 70 in all. A count of 3 finds no bytes left at 48, and a count of 1 stops at 24 of 48.
  // The index length 0xffff exceeds the file, and size 255 exceeds the data. Replacement names
  // keep six bytes, so the fields after them stay in place. Strings with zero bytes need an
  // explicit length, or they would end at the first zero.
  const Case cases[] = {
      {"empty", ""},
      {"cut in the header", good.substr(0, 10)},
      {"cut in the index", good.substr(0, 30)},
      {"cut in the data", good.substr(0, good.size() - 1)},
      {"another magic", with(0, "LVPX")},
      {"another version", with(4, std::string("\x02\0\0\0", 4))},
      {"more entries than the index holds", with(8, std::string("\x03\0\0\0", 4))},
      {"fewer entries than the index holds", with(8, std::string("\x01\0\0\0", 4))},
      {"an index beyond the end", with(12, std::string("\xff\xff\0\0", 4))},
      {"a name with a folder", with(18, "a/json")},
      {"a repeated name", with(18, "2.json")},
      {"an entry beyond the end", with(32, std::string("\xff\0\0\0\0\0\0\0", 8))},
      {"an offset that wraps", with(24, std::string("\xff\xff\xff\xff\xff\xff\xff\xff", 8))},
  };
  for (const Case& c : cases) {
    WriteFile(PackFile(), c.bytes);
    // A new capture for each case, so that an error logged for an earlier one cannot satisfy the
    // check.
    LogCapture log;
    EXPECT_FALSE(ResourcePack::Open(PackFile())) << c.what;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is damaged")) << c.what;
  }
  // The unpatched bytes, written the same way, must open; this shows that the refusals come from
  // the patches and not from rewriting the file.
  WriteFile(PackFile(), good);
  EXPECT_TRUE(ResourcePack::Open(PackFile()));
}

TEST_F(ResourcePackTest, WritingRefusesNamesThatAreNoPlainFileNames) {
  for (const char* name : {"", ".", "..", "a/b.json", "a\\b.json"}) {
    EXPECT_THROW(ResourcePack::Write(PackFile(), {{name, Bytes("x")}}), std::invalid_argument) << name;
  }
  // Both files are empty, so the repeated name is the only reason to refuse.
  EXPECT_THROW(ResourcePack::Write(PackFile(), {{"1.json", {}}, {"1.json", {}}}), std::invalid_argument);
  // Write checks names before it touches the disk, so none of the refused calls leaves a pack
  // behind.
  EXPECT_FALSE(std::filesystem::exists(PackFile()));
}

}  // namespace
}  // namespace engine
