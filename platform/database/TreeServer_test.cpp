/*
 * Exercises path parsing, child order, push keys and, on real folders on disk, the tree server.
 * The server tests share a fixture with a temporary folder that holds a seed folder and a server
 * folder: a test fills the seed, opens one or more servers on the same server folder and checks
 * their answers. Restarts and kills are imitated by letting a server go out of scope, or by
 * writing the files a cut-short run would leave, before the next open. State passes between
 * instances through those files, so a read from a second instance shows what reached the disk.
 */
#include "platform/database/TreeServer.h"

#include "engine/core/Log.h"
#include "engine/core/SafeJson.h"
#include "platform/core/FileUtil.h"
#include "platform/database/ChildOrder.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/PushKeyGenerator.h"
#include "platform/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <fmt/format.h>

namespace platform {
namespace {

using json = nlohmann::json;

// Drops the values but keeps the query order, so a mismatch prints as a short list of keys.
std::vector<std::string> Keys(const std::vector<std::pair<std::string, json>>& children) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : children) keys.push_back(k);
  return keys;
}

// One slash at either end is ignored, so "" and "/" both name the root, while an empty key in the
// middle ("a//b") is refused. Spaces and non-ASCII letters are allowed in keys.
TEST(DbPathTest, KeysAreValidated) {
  struct Case {
    std::string path;
    bool valid;
  };
  for (const auto& c : std::vector<Case>{{"", true},
                                         {"/", true},
                                         {"a/b/c", true},
                                         {"/a/b/", true},
                                         {"playerProgress/ü x", true},
                                         {"a//b", false},
                                         {"a/b.c", false},
                                         {"a/#", false},
                                         {"a/$x", false},
                                         {"a/[0]", false},
                                         {"a]", false},
                                         {"a/\x01", false}}) {
    if (c.valid) {
      EXPECT_NO_THROW(ParsePath(c.path)) << c.path;
    } else {
      // Caught by hand rather than with EXPECT_THROW, so that the error code can be checked as
      // well as the type. ADD_FAILURE is reached only when ParsePath returned.
      try {
        ParsePath(c.path);
        ADD_FAILURE() << c.path;
      } catch (const DatabaseError& e) {
        EXPECT_EQ(e.Code(), DatabaseErrorCode::InvalidPath);
      }
    }
  }
  // The outer slashes must not leave empty keys at the ends of the parsed path.
  EXPECT_EQ(ParsePath("/a/b/"), (DbPath{"a", "b"}));
}

// Only the canonical spelling of a 32-bit integer counts as a number: "-0", "01" and "2147483648"
// (one above the largest) sort as text, after the integers. Among the text keys bytes decide, so
// '-' comes before the digits, then "A" before "a".
TEST(ChildOrderTest, IntegerKeysNumericallyThenBytes) {
  std::vector<std::string> keys{"b", "10", "-3", "2", "A", "01", "a", "2147483648", "-0", "1"};
  std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return ChildKeyLess(a, b); });
  EXPECT_EQ(keys, (std::vector<std::string>{"-3", "1", "2", "10", "-0", "01", "2147483648", "A", "a", "b"}));
}

TEST(PushKeyGeneratorTest, KeysAreTwentyCharactersInCreationOrder) {
  PushKeyGenerator generator;
  std::vector<std::string> keys;
  // Fifty keys share each millisecond, so the order cannot come from the clock alone: keys made
  // within one millisecond must still grow.
  for (int i = 0; i < 200; ++i) keys.push_back(generator.Next(1'700'000'000'000 + i / 50));
  keys.push_back(generator.Next(1'600'000'000'000));  // a clock that stepped back keeps the order
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(keys[i].size(), 20u);
    EXPECT_TRUE(IsValidKey(keys[i]));
    if (i > 0) {
      // Both orders are checked: plain string order and the database's own child order, which
      // treats integer keys apart.
      EXPECT_LT(keys[i - 1], keys[i]);
      EXPECT_TRUE(ChildKeyLess(keys[i - 1], keys[i]));
    }
  }
}

// The member order matters: `folder` is declared first because the two paths are built from it,
// and it is destroyed last. The fixture creates no seed by itself, so a test that does not call
// Seed starts from an empty tree.
class TreeServerTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  std::filesystem::path serverDir = folder / "server";
  std::filesystem::path seedDir = folder / "seed";
  const std::string uid = "user1";

  // May be called again to replace the seed's tree. The extra image shows whether the file store
  // is seeded along with the database.
  void Seed(const json& tree) {
    files::WriteFileAtomically(seedDir / "database.json", tree.dump());
    files::WriteFileAtomically(seedDir / "files" / "BackgroundImages" / "1.jpg", "jpg");
  }
};

// The inner block destroys the first server, so the second one can answer only from the disk.
TEST_F(TreeServerTest, SeedsOnFirstRunAndSurvivesRestart) {
  Seed({{"config", {{"global", {{"UMPOn", "true"}}}}}, {"levelSet", {{"EN", {{"meta", json::array({{{"LevelsetName", "A"}}})}}}}}});
  {
    TreeServer server(serverDir, seedDir);
    EXPECT_EQ(server.Read(ParsePath("config/global/UMPOn"), uid), "true");
    EXPECT_TRUE(std::filesystem::exists(server.FilesDir() / "BackgroundImages" / "1.jpg"));
    // The timestamp placeholder is resolved with the `nowMs` passed here, so the restarted server
    // must read the plain number 1234.
    server.Write({{ParsePath("pings/user1"), TreeStore::ServerTimestamp()}}, uid, 1234);
  }
  Seed({{"config", {{"global", {{"UMPOn", "false"}}}}}});  // a changed seed does not reseed
  TreeServer restarted(serverDir, seedDir);
  EXPECT_EQ(restarted.Read(ParsePath("config/global/UMPOn"), uid), "true");
  EXPECT_EQ(restarted.Read(ParsePath("pings/user1"), uid), 1234);
  // The seed's array is stored as an object keyed "0"; Render turns it back into an array, which
  // is why this comparison goes through it.
  EXPECT_EQ(TreeStore::Render(restarted.Read(ParsePath("levelSet/EN/meta"), uid)),
            json::array({{{"LevelsetName", "A"}}}));
}

// The seed stops in the middle of an object. The constructor must not throw: it logs an error
// naming the seed file and leaves an empty tree.
TEST_F(TreeServerTest, DamagedSeedStartsEmpty) {
  files::WriteFileAtomically(seedDir / "database.json", "{\"config\": ");
  // Set up before the server, because the seeding that logs the error runs inside the constructor.
  engine::LogCapture log;
  TreeServer server(serverDir, seedDir);
  EXPECT_TRUE(server.Read(ParsePath("config"), uid).is_null());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "database.json"));
}

// Builds the name of a top-level node's file as the server does, two hex digits per byte: "a"
// gives "61.json". The loop takes unsigned chars so that bytes above 0x7f do not turn negative and
// print with a sign.
std::string HexFile(const std::string& key) {
  std::string hex;
  for (unsigned char c : key) hex += fmt::format("{:02x}", c);
  return hex + ".json";
}

TEST_F(TreeServerTest, AMultiPathWriteCutShortIsReplayedOrRolledBackAtOpen) {
  { TreeServer(serverDir, seedDir).Write({{ParsePath("a/n"), 1}, {ParsePath("b/n"), 1}}, uid, 0); }
  const auto db = serverDir / "database";
  // A kill after the journal was in place, with only node a written: the open finishes the write.
  files::WriteFileAtomically(db / "journal.json", R"({"a":{"n":2},"b":{"n":2}})");
  // Node b still holds 1 on disk, so reading 2 from it below proves the replay. Node a already has
  // its new value, and replaying it a second time must change nothing.
  files::WriteFileAtomically(db / HexFile("a"), R"({"n":2})");
  {
    TreeServer server(serverDir, seedDir);
    EXPECT_EQ(server.Read(ParsePath("a/n"), uid), 2);
    EXPECT_EQ(server.Read(ParsePath("b/n"), uid), 2);
  }
  EXPECT_FALSE(std::filesystem::exists(db / "journal.json"));
  // A kill before the journal was renamed into place: nothing was committed, every node stays.
  files::WriteFileAtomically(db / "journal.json.tmp-Ab12Cd34", R"({"a":{"n":3},"b":{"n":3}})");
  {
    TreeServer server(serverDir, seedDir);
    EXPECT_EQ(server.Read(ParsePath("a/n"), uid), 2);
    EXPECT_EQ(server.Read(ParsePath("b/n"), uid), 2);
  }
  EXPECT_FALSE(std::filesystem::exists(db / "journal.json.tmp-Ab12Cd34"));
  // A journal left by another process sharing the folder is finished before the next call, and a
  // journal entry of null removes its node.
  TreeServer open(serverDir, seedDir);
  // Written while `open` is already running, so its constructor cannot have replayed it: the Read
  // has to notice the journal.
  files::WriteFileAtomically(db / "journal.json", R"({"a":{"n":4},"b":null})");
  EXPECT_EQ(open.Read(ParsePath("a/n"), uid), 4);
  EXPECT_TRUE(open.Read(ParsePath("b"), uid).is_null());
  // A finished multi-path write leaves no journal.
  open.Write({{ParsePath("a/n"), 5}, {ParsePath("c/n"), 5}}, uid, 0);
  EXPECT_FALSE(std::filesystem::exists(db / "journal.json"));
  // A fresh instance reads the value, so the answer comes from the file and not from the memory of
  // `open`.
  EXPECT_EQ(TreeServer(serverDir, seedDir).Read(ParsePath("c/n"), uid), 5);
}

TEST_F(TreeServerTest, ASeedingCutShortRunsAgainWholeAndLeavesNothingBehind) {
  Seed({{"config", {{"v", 1}}}});
  files::WriteFileAtomically(seedDir / "files" / "big.bin", std::string(50000, 'x'));
  // What a kill during the first seeding leaves: a file cut short, temporaries, a staging folder.
  files::WriteFileAtomically(serverDir / "files" / "big.bin", "xx");
  files::WriteFileAtomically(serverDir / "files" / "BackgroundImages" / "1.jpg.tmp-0123abcd", "j");
  files::WriteFileAtomically(serverDir / "seeding-Zz99Yy88" / HexFile("config"), "{");
  files::WriteFileAtomically(serverDir / "database.seeding-Qq11Ww22" / HexFile("config"), "{");
  // The suffix has five characters where the temporaries above have eight, so the clean-up must
  // leave this file alone.
  files::WriteFileAtomically(serverDir / "files" / "keep.tmp-short", "not ours");  // no temporary name

  TreeServer server(serverDir, seedDir);
  EXPECT_EQ(server.Read(ParsePath("config/v"), uid), 1);
  EXPECT_EQ(files::ReadFile(server.FilesDir() / "big.bin"), std::string(50000, 'x'));
  EXPECT_EQ(files::ReadFile(server.FilesDir() / "BackgroundImages" / "1.jpg"), "jpg");
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(serverDir))
    left.push_back(std::filesystem::relative(entry.path(), serverDir).string());
  // Directory iteration has no fixed order, so the list is sorted before it is compared.
  std::sort(left.begin(), left.end());
  // The whole listing is compared, so any leftover fails the test, as would a lost
  // "keep.tmp-short".
  EXPECT_EQ(left, (std::vector<std::string>{"database", "database/" + HexFile("config"), "files",
                                            "files/BackgroundImages", "files/BackgroundImages/1.jpg",
                                            "files/big.bin", "files/keep.tmp-short", "server.lock"}));

  // Stale temporaries of atomic writes in the database folder go when the server opens again.
  files::WriteFileAtomically(serverDir / "database" / (HexFile("config") + ".tmp-9x9x9x9x"), "{");
  TreeServer reopened(serverDir, seedDir);
  EXPECT_FALSE(std::filesystem::exists(serverDir / "database" / (HexFile("config") + ".tmp-9x9x9x9x")));
}

TEST_F(TreeServerTest, JsonNestedDeeperThanTheCapIsDamagedData) {
  TreeServer server(serverDir, seedDir);
  server.Write({{ParsePath("game/ok"), 1}}, uid, 0);
  // A server file nested 100,000 deep reads as an empty node, logged, instead of a crash.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // The file is replaced behind the back of a server that already wrote this node, so the next
  // read has to reload it and meets the damage then.
  files::WriteFileAtomically(serverDir / "database" / HexFile("game"), "{\"x\":" + deep + "}");
  engine::LogCapture log;
  EXPECT_TRUE(server.Read(ParsePath("game"), uid).is_null());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "database node \"game\" is damaged"));
  // A client value that would nest the stored node deeper than the cap is refused.
  // Built one level at a time without copies (a copy of a deep value is itself recursive).
  const auto nested = [](int depth) {
    json value = 1;
    for (int i = 0; i < depth; ++i) {
      json parent = json::object();
      parent["k"] = std::move(value);
      value = std::move(parent);
    }
    return value;
  };
  // Filled with emplace_back because a braced list would copy its elements, and copying a value
  // 50,000 levels deep recurses that far.
  std::vector<std::pair<DbPath, json>> deepWrite;
  deepWrite.emplace_back(ParsePath("game/deep"), nested(50000));
  EXPECT_THROW(server.Write(deepWrite, uid, 0), DatabaseError);
  // The keys of the path count towards the cap: the two of "game/deep" plus kMaxDepth - 2 objects
  // reach it exactly and pass. The same value one key lower, at "game/deep/more", is one level too
  // many.
  const json capped = nested(engine::SafeJson::kMaxDepth - 2);
  EXPECT_NO_THROW(server.Write({{ParsePath("game/deep"), capped}}, uid, 0));
  EXPECT_THROW(server.Write({{ParsePath("game/deep/more"), capped}}, uid, 0), DatabaseError);
  // A value at the cap must also be readable from its file, not just accepted by the write.
  TreeServer reopened(serverDir, seedDir);
  EXPECT_TRUE(reopened.Read(ParsePath("game/deep"), uid).is_object());
}

// Three servers on one folder differ only in their size limits, and the one with the default
// limits, which keeps these small nodes whole, supplies the expected answers.
TEST_F(TreeServerTest, LargeNodesAreReadInPartsWithTheSameAnswers) {
  Seed({{"levelSet", {{"EN", {{"meta", {{"0", "A"}, {"1", "B"}}}, {"set", {{"1", "x"}, {"2", "y"}}}}}, {"DE", {{"meta", {{"0", "C"}}}}}}},
        {"config", {{"global", {{"k", "v"}}}}}});
  TreeServer whole(serverDir, seedDir);
  TreeServer parts(serverDir, seedDir, 0);  // every node counts as large
  TreeServer steps(serverDir, seedDir, 0, 0);  // and every container on the way is indexed
  // The paths mix leaves, containers, missing nodes and steps below a leaf. Some children come
  // before their parent, so a part already held must not be mistaken for the whole parent.
  const char* paths[] = {"levelSet/EN/meta/1", "levelSet/EN/meta", "levelSet/EN/meta/0", "levelSet/EN",
                         "levelSet/EN/set/3", "levelSet/FR", "levelSet", "config/global/k", "config/none/deeper",
                         "levelSet/EN/set/2", "levelSet/EN/meta/1/below-a-leaf", "levelSet/DE/meta/0/x/y"};
  for (int round = 0; round < 2; ++round) {  // the second round answers from the parts kept
    for (const char* path : paths) {
      EXPECT_EQ(parts.Read(ParsePath(path), uid), whole.Read(ParsePath(path), uid)) << path;
      EXPECT_EQ(steps.Read(ParsePath(path), uid), whole.Read(ParsePath(path), uid)) << path;
    }
  }
  QueryShape firstOne;
  firstOne.limitToFirst = 1;
  EXPECT_EQ(parts.Query(ParsePath("levelSet/EN/set"), firstOne, uid), whole.Query(ParsePath("levelSet/EN/set"), firstOne, uid));

  // A write loads the node, the parts read before it are dropped, another instance sees it.
  parts.Write({{ParsePath("pings/user1"), 7}}, uid, 0);
  EXPECT_EQ(parts.Read(ParsePath("pings/user1"), uid), 7);
  EXPECT_EQ(whole.Read(ParsePath("pings/user1"), uid), 7);
  whole.Write({{ParsePath("pings/user1"), 8}}, uid, 0);
  EXPECT_EQ(parts.Read(ParsePath("pings/user1"), uid), 8);
  // A refused write leaves the node as it was.
  EXPECT_THROW(parts.Write({{ParsePath("levelSet/EN/meta/0"), "Z"}}, uid, 0), DatabaseError);
  EXPECT_EQ(parts.Read(ParsePath("levelSet/EN/meta/0"), uid), "A");

  // A file replaced by another process is read again; damage anywhere in it makes the node empty.
  const auto file = serverDir / "database" / HexFile("levelSet");
  files::WriteFileAtomically(file, R"({"EN":{"meta":{"0":"N"}}})");
  EXPECT_EQ(parts.Read(ParsePath("levelSet/EN/meta/0"), uid), "N");
  EXPECT_EQ(steps.Read(ParsePath("levelSet/EN/meta/0"), uid), "N");
  // The damage lies in "DE", after the part asked for, which is intact in itself. The answer must
  // still be null, not "D", as it would be for a server that holds the node whole.
  files::WriteFileAtomically(file, R"({"EN":{"meta":{"0":"D"}},"DE":)");
  engine::LogCapture log;
  EXPECT_TRUE(parts.Read(ParsePath("levelSet/EN/meta/0"), uid).is_null());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "database node \"levelSet\" is damaged"));
}

TEST_F(TreeServerTest, ALargeSeedIsStoredPieceByPieceAsItsWholeNormalisedForm) {
  // Nodes and children past the size read whole: arrays, nulls and emptied objects inside, keys in
  // an order the stored form sorts, and a node with a key the database refuses.
  json big = json::object();
  for (const char* language : {"FR", "EN", "DE"}) {
    json set = json::array();
    // Three languages of 2,500 strings of 100 characters make 750,000 characters, well past the
    // 262,144 bytes of kWholeNodeBytes.
    for (int i = 0; i < 2500; ++i) set.push_back(std::string(100, static_cast<char>('a' + i % 26)));
    big[language] = {{"set", set}, {"meta", {{"gone", nullptr}, {"empty", json::object()}, {"n", 3}}}, {"none", nullptr}};
  }
  // Normalises to nothing, so "ZZ" must be absent from the stored level sets.
  big["ZZ"] = {{"only", nullptr}};
  // "bad" has a slash in a key and is left out with an error, without stopping the other nodes.
  // "blank" holds just an empty object, so it gets no file.
  const json seed = {{"levelSet", big}, {"config", {{"global", {{"k", "v"}}}}}, {"bad", {{"a/b", 1}}},
                     {"blank", {{"x", json::object()}}}};
  files::WriteFileAtomically(seedDir / "database.json", seed.dump(2));
  engine::LogCapture log;
  TreeServer server(serverDir, seedDir);
  for (const char* key : {"levelSet", "config"}) {
    // Compared byte for byte, so the order of keys counts too: array index 10 is stored before 2,
    // because the stored object sorts its keys as text.
    EXPECT_EQ(files::ReadFile(serverDir / "database" / HexFile(key)).value_or(""), TreeStore::Normalize(seed[key], 0).dump()) << key;
  }
  EXPECT_FALSE(std::filesystem::exists(serverDir / "database" / HexFile("blank")));
  EXPECT_FALSE(std::filesystem::exists(serverDir / "database" / HexFile("bad")));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "remote seed node \"bad\" left out"));
  EXPECT_EQ(server.Read(ParsePath("levelSet/EN/meta/n"), uid), 3);
}

// Both instances are open before the first write, so each has to notice the file the other
// replaced. Removing g1 empties "game", which must then read as null although `a` wrote it and may
// still hold it.
TEST_F(TreeServerTest, TwoInstancesShareOneFolder) {
  TreeServer a(serverDir, seedDir), b(serverDir, seedDir);
  a.Write({{ParsePath("game/g1/Host"), "x"}}, uid, 0);
  EXPECT_EQ(b.Read(ParsePath("game/g1/Host"), uid), "x");
  b.Write({{ParsePath("game/g1"), nullptr}}, uid, 0);
  EXPECT_TRUE(a.Read(ParsePath("game"), uid).is_null());
}

TEST_F(TreeServerTest, WritesNormaliseAndRemoveEmptiedParents) {
  TreeServer server(serverDir, seedDir);
  // The null and the empty object are dropped, which leaves {"c": 1}. Removing c next empties b,
  // and then a, so both parents go with it.
  server.Write({{ParsePath("a/b"), json{{"c", 1}, {"d", nullptr}, {"e", json::object()}}}}, uid, 0);
  EXPECT_EQ(server.Read(ParsePath("a"), uid), (json{{"b", {{"c", 1}}}}));
  server.Write({{ParsePath("a/b/c"), nullptr}}, uid, 0);
  EXPECT_TRUE(server.Read(ParsePath("a"), uid).is_null());
  EXPECT_THROW(server.Write({{ParsePath("a"), json{{"bad.key", 1}}}}, uid, 0), DatabaseError);
  // ".sv" is accepted only with the value "timestamp"; another value is an error, not stored data.
  EXPECT_THROW(server.Write({{ParsePath("a"), json{{".sv", "other"}}}}, uid, 0), DatabaseError);
}

TEST_F(TreeServerTest, OrderedQueries) {
  TreeServer server(serverDir, seedDir);
  json board = json::object();
  const std::vector<std::pair<std::string, json>> players{
      {"p1", 30}, {"p2", 10}, {"p3", 20}, {"p4", 20}, {"p5", nullptr}, {"p6", "text"}, {"p7", true}};
  // p5 gets a UserName instead of Points: a child holding nothing but a null would be removed on
  // storing, and the case of a missing order value would go untested.
  for (const auto& [k, points] : players) board[k] = points.is_null() ? json{{"UserName", k}} : json{{"Points", points}};
  server.Write({{ParsePath("board"), board}}, uid, 0);

  struct Case {
    const char* name;
    QueryShape shape;
    std::vector<std::string> keys;
  };
  auto byPoints = [] {
    QueryShape s;
    s.orderBy = QueryShape::OrderBy::Child;
    s.childPath = {"Points"};
    return s;
  };
  std::vector<Case> cases;
  // A missing value sorts first, then true, then numbers, then text. p3 and p4 both have 20
  // points, so their keys decide.
  cases.push_back({"order", byPoints(), {"p5", "p7", "p2", "p3", "p4", "p1", "p6"}});
  {
    auto s = byPoints();
    // The limit takes the end of the sorted list but keeps it ascending, so p6 stays last.
    s.limitToLast = 3;
    cases.push_back({"last 3", s, {"p4", "p1", "p6"}});
  }
  {
    auto s = byPoints();
    s.startAt = 15;
    s.endAt = 30;
    // The range is applied before the limit and includes both ends: 15 to 30 selects p3, p4 and
    // p1, of which the first two remain.
    s.limitToFirst = 2;
    cases.push_back({"range, first 2", s, {"p3", "p4"}});
  }
  {
    auto s = byPoints();
    s.equalTo = 20;
    cases.push_back({"equal", s, {"p3", "p4"}});
  }
  {
    // No order is set here, so the bound is compared with the keys, and p3 itself is included.
    QueryShape s;
    s.startAt = "p3";
    s.limitToFirst = 2;
    cases.push_back({"by key", s, {"p3", "p4"}});
  }
  for (const auto& c : cases) EXPECT_EQ(Keys(server.Query(ParsePath("board"), c.shape, uid)), c.keys) << c.name;
}

// The cases run in order on one server, so an allowed write is visible to the later ones. The
// seeded r0 matters: a report may be created, as r1 is, but not changed or removed once it exists.
TEST_F(TreeServerTest, RulesTable) {
  Seed({{"config", {{"global", {{"k", "v"}}}}}, {"reports", {{"r0", {{"word", "x"}}}}}});
  TreeServer server(serverDir, seedDir);
  struct Case {
    const char* path;
    enum { Read, Write, Remove } op;
    std::string uid;
    bool allowed;
  };
  const std::vector<Case> cases{
      {"playerProgress/user1/Integers/Level_EN", Case::Write, "user1", true},
      {"playerProgress/user1", Case::Read, "user1", true},
      {"playerProgress/user1", Case::Read, "user2", false},
      {"playerProgress/user1/Integers", Case::Write, "user2", false},
      {"playerProgress", Case::Read, "user1", false},
      {"config/global", Case::Read, "user1", true},
      {"config/global/k", Case::Write, "user1", false},
      {"levelSet/EN/meta", Case::Remove, "user1", false},
      {"allScores/EN/b/user1/Order", Case::Write, "user1", false},
      {"allScores/EN/b/user1", Case::Write, "user1", true},
      {"allScores/EN/b/user2", Case::Write, "user1", false},
      {"allScores/EN/b", Case::Write, "user1", false},
      {"allScores/EN/b/user2", Case::Read, "user1", true},
      {"allLeaderboards/EN/b/topPlayers/user1", Case::Write, "user1", true},
      {"allLeaderboards/EN/b/topPlayers/user2", Case::Write, "user1", false},
      {"allLeaderboards/EN/b/topPlayers/user1/Points", Case::Write, "user1", false},
      {"allLeaderboards/EN/b/other/user1", Case::Write, "user1", false},
      {"allLeaderboards/EN/b/topPlayers", Case::Read, "user1", true},
      {"deviceProgress/dev1", Case::Read, "user1", true},
      {"reports/r1", Case::Write, "user1", true},
      {"reports/r0", Case::Write, "user1", false},
      {"reports/r0", Case::Remove, "user1", false},
      {"reports/r2/word", Case::Write, "user1", false},
      {"reports", Case::Read, "user1", false},
      {"pings/user1", Case::Write, "user1", true},
      {"gameQueue/abc", Case::Read, "user1", true},
      {"pings/user1", Case::Write, "", false},
      {"config/global", Case::Read, "", false},
      {"", Case::Read, "user1", false},
  };
  for (const auto& c : cases) {
    auto path = ParsePath(c.path);
    try {
      if (c.op == Case::Read) server.Read(path, c.uid);
      if (c.op == Case::Write) server.Write({{path, json{{"v", 1}}}}, c.uid, 0);
      if (c.op == Case::Remove) server.Write({{path, nullptr}}, c.uid, 0);
      // Reached only when the call was not refused, so a missing refusal fails here and an
      // unexpected one fails in the handler.
      EXPECT_TRUE(c.allowed) << c.path << " by '" << c.uid << "'";
    } catch (const DatabaseError& e) {
      EXPECT_FALSE(c.allowed) << c.path << " by '" << c.uid << "'";
      EXPECT_EQ(e.Code(), DatabaseErrorCode::PermissionDenied);
      // The exact text is pinned, so rewording the message breaks this test.
      EXPECT_STREQ(e.what(), "This client does not have permission to perform this operation.");
    }
  }
  // A batch with one refused write stores nothing.
  EXPECT_THROW(server.Write({{ParsePath("pings/a"), 1}, {ParsePath("config/x"), 1}}, "user1", 0), DatabaseError);
  EXPECT_TRUE(server.Read(ParsePath("pings/a"), "user1").is_null());
}

}  // namespace
}  // namespace platform
