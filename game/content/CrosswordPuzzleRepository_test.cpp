/*
 * Checks which source a puzzle's level is taken from and what happens when that source is missing
 * or unusable. The cases write small level files into the fixture's resource and persistent
 * folders, store a level-set name or level number through LS, and then call the repository's
 * static methods. The stored values are inputs just as the arguments are, so they must be set
 * before the call. Different letters in each source show which one was read, and captured log
 * lines show failed attempts.
 */
#include "game/content/CrosswordPuzzleRepository.h"

#include <gtest/gtest.h>

#include "engine/core/Base64.h"
#include "game/content/ContentTestFixture_test.h"
#include "game/content/LevelCodec.h"
#include "game/content/LevelLoader.h"
#include "game/content/LevelsetFiles.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

// Builds a level with one root word and one row holding one slot. The slot length is passed
// separately from the root, so a case can pair them freely; "A" with 1 or "TENLETTERS" with 10
// gives text that parses but is unusable.
std::string SlotJson(const std::string& root, int length) {
  return R"({"SolvedWords":[],"RootWords":[")" + root + R"("],"Structure":{"Lines":[{"WordLengths":[)" +
         std::to_string(length) + "]}]}}";
}

class RepositoryTest : public ContentTestFixture {
 protected:
  void BuiltIn(int n, const std::string& json) { WriteResource("LevelData/EN/" + std::to_string(n) + ".json", json); }
  // The set name goes into the path unchecked, so the file exists whatever the repository later
  // thinks of the stored name.
  void SetFile(const std::string& set, int n, const std::string& json) {
    WriteFile(Persistent() / "Levels" / "EN" / set / (std::to_string(n) + ".bytes"), json);
  }
  // Leaves both force flags off, so the normal order of sources applies. The returned letters
  // identify the file that was read; they come back in upper case, as "fromset" gives "FROMSET".
  std::string Wheel(int levelId) {
    auto puzzle = CrosswordPuzzleRepository::CreateUltraLevel(Language::EN, levelId, false, false);
    return puzzle->Level->Letters();
  }
};

TEST_F(RepositoryTest, SlotLevelSources) {
  // The fall-back number is computed, not chosen, so the cases must ask for it first in order to
  // write a built-in file where the repository will look. Draw 0 is the first fall-back tried.
  const int fallback1995 = CrosswordPuzzleRepository::FallbackSlotLevel(Language::EN, 1995, 0);
  const int fallback5 = CrosswordPuzzleRepository::FallbackSlotLevel(Language::EN, 5, 0);
  struct Case {
    const char* name;
    std::string levelsetName;
    std::function<void()> arrange;
    int levelId;
    std::string wheel;
  };
  const std::vector<Case> cases = {
      {"no level set: built in", "", [&] { BuiltIn(5, SlotJson("BUILT", 5)); }, 5, "BUILT"},
      {"set file present", "classic",
       [&] {
         BuiltIn(5, SlotJson("BUILT", 5));
         SetFile("classic", 5, SlotJson("fromset", 7));
       },
       5, "FROMSET"},
      {"set file missing: built in", "classic", [&] { BuiltIn(5, SlotJson("BUILT", 5)); }, 5, "BUILT"},
      {"set file unusable: built in", "classic",
       [&] {
         BuiltIn(5, SlotJson("BUILT", 5));
         // Level 5 exists in both places here, so getting "BUILT" shows that a set file which
         // parses but can't be used gives way to the built-in level of the same number.
         SetFile("classic", 5, SlotJson("TENLETTERS", 10));
       },
       5, "BUILT"},
      {"set file not JSON: built in", "classic",
       [&] {
         BuiltIn(5, SlotJson("BUILT", 5));
         SetFile("classic", 5, "base64encoded|AAAA");
       },
       5, "BUILT"},
      {"a name that is not a folder name counts as no set", "../../Levels/EN/classic",
       [&] {
         BuiltIn(5, SlotJson("BUILT", 5));
         // From Levels/EN the stored name would lead back to this very file, so "ESCAPED" would
         // appear if the name were ever used as a path.
         SetFile("classic", 5, SlotJson("ESCAPED", 7));
       },
       5, "BUILT"},
      {"above 1990 with nothing: the fall-back", "",
       [&] { BuiltIn(fallback1995, SlotJson("FALLBACK", 8)); }, 1995, "FALLBACK"},
      {"nothing at all: the level again, then the fall-back", "",
       [&] { BuiltIn(fallback5, SlotJson("RANDOM", 6)); }, 5, "RANDOM"},
      {"unusable built in: the fall-back", "",
       [&] {
         BuiltIn(5, SlotJson("A", 1));
         BuiltIn(fallback5, SlotJson("RANDOM", 6));
       },
       5, "RANDOM"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both trees are emptied before each case; otherwise a level 5 left by an earlier case would
    // satisfy a case that expects nothing to be there.
    std::filesystem::remove_all(resources.path() / "LevelData");
    std::filesystem::remove_all(Persistent() / "Levels");
    LS::Set(SKe::LevelsetName, c.levelsetName);
    c.arrange();
    EXPECT_EQ(Wheel(c.levelId), c.wheel);
  }
}

TEST_F(RepositoryTest, FallbackIsAFunctionOfLanguageAndLevel) {
  for (int draw = 0; draw < 3; ++draw) {
    const int n = CrosswordPuzzleRepository::FallbackSlotLevel(Language::EN, 42, draw);
    EXPECT_GE(n, 1000);
    EXPECT_LE(n, 1999);
    EXPECT_EQ(n, CrosswordPuzzleRepository::FallbackSlotLevel(Language::EN, 42, draw));
  }
  std::set<int> drawn;
  // Fifty levels drawn from a thousand numbers may collide now and then, so the check asks for
  // more than 40 different results, not for 50.
  for (int level = 2000; level < 2050; ++level) drawn.insert(CrosswordPuzzleRepository::FallbackSlotLevel(Language::RU, level, 0));
  EXPECT_GT(drawn.size(), 40u);

  // A resumed level gets the same fall-back, so its saved cells and locks still fit.
  const int first = CrosswordPuzzleRepository::FallbackSlotLevel(Language::EN, 1995, 0);
  // The case relies on draws 0 and 1 giving different numbers: were they equal, "TWO" would
  // overwrite "ONE" in the same file.
  const int second = CrosswordPuzzleRepository::FallbackSlotLevel(Language::EN, 1995, 1);
  BuiltIn(first, SlotJson("ONE", 3));
  BuiltIn(second, SlotJson("TWO", 3));
  // Asked twice on purpose: the second call must start again at draw 0 and not move on to "TWO".
  EXPECT_EQ(Wheel(1995), "ONE");
  EXPECT_EQ(Wheel(1995), "ONE");
}

TEST_F(RepositoryTest, GivesUpAfterBoundedAttempts) {
  EXPECT_THROW(CrosswordPuzzleRepository::CreateUltraLevel(Language::EN, 5, false, false), std::runtime_error);
  int warnings = 0;
  // Each matching line adds one, so the total equals the number of attempts only if every failed
  // attempt logs exactly one such warning.
  for (const auto& line : app.log().Lines()) warnings += line.text.find("is unusable") != std::string::npos;
  EXPECT_EQ(warnings, CrosswordPuzzleRepository::kMaxSlotLevelAttempts);
}

TEST_F(RepositoryTest, UnusableSlotLevels) {
  struct Case {
    const char* json;
    bool usable;
  };
  // Slots in a row are separated by one empty column, so each starts at the previous start plus
  // its length plus one: lengths 3,3,3 start at columns 0, 4 and 8.
  const std::vector<Case> cases = {
      {R"({"RootWords":["CAT"],"Structure":{"Lines":[{"WordLengths":[3,3,3]}]}})", true},
      {R"({"RootWords":["CAT"]})", false},
      {R"({"RootWords":[],"Structure":{"Lines":[{"WordLengths":[3]}]}})", false},
      {R"({"RootWords":["CAT"],"Structure":{"Lines":[]}})", false},
      {R"({"RootWords":["CAT"],"Structure":{"Lines":[{"WordLengths":[]}]}})", false},
      {R"({"RootWords":["CAT"],"Structure":{"Lines":[{}]}})", false},
      {R"({"RootWords":["A"],"Structure":{"Lines":[{"WordLengths":[1]}]}})", false},
      {R"({"RootWords":["ABCDEFGHIJ"],"Structure":{"Lines":[{"WordLengths":[10]}]}})", false},
      {R"({"RootWords":["CAT"],"Structure":{"Lines":[{"WordLengths":[4]}]}})", false},
      // Starts at columns 0, 3, 6, 9: fine; a fifth slot would start at column 12.
      {R"({"RootWords":["AT"],"Structure":{"Lines":[{"WordLengths":[2,2,2,2]}]}})", true},
      {R"({"RootWords":["AT"],"Structure":{"Lines":[{"WordLengths":[2,2,2,2,2]}]}})", false},
  };
  for (const auto& c : cases) {
    // Parsing and usability are separate steps: every text here must parse, and only
    // UnusableReason may then reject it.
    const auto level = UltraLevel::FromJson(c.json);
    ASSERT_TRUE(level) << c.json;
    EXPECT_EQ(!level->UnusableReason().has_value(), c.usable) << c.json;
  }
  // Two-letter keys have two digits for rows 0 to 8 only; longer slots can go deeper.
  auto rows = [](int count, int length) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += std::string(i ? "," : "") + "{\"WordLengths\":[" + std::to_string(length) + "]}";
    return R"({"RootWords":["AT","CAT"],"Structure":{"Lines":[)" + lines + "]}}";
  };
  // A slot's key is 10^(length-1) + 10*row + column. For length 2, row 8 gives 10+80=98, still two
  // digits, but row 9 gives 100. For length 3, row 39 gives 100+390=490, which still has three
  // digits.
  EXPECT_FALSE(UltraLevel::FromJson(rows(9, 2))->UnusableReason());
  EXPECT_TRUE(UltraLevel::FromJson(rows(10, 2))->UnusableReason());
  EXPECT_FALSE(UltraLevel::FromJson(rows(40, 3))->UnusableReason());
  // These fail in parsing already, so no level comes back at all. 4294967299 is 2^32+3 and 3.5
  // truncates to 3, so a careless narrowing would turn either into a plausible slot length.
  for (const char* bad : {"", "[]", R"({"RootWords":"CAT"})", R"({"Structure":{"Lines":[{"WordLengths":["3"]}]}})",
                          R"({"Structure":{"Lines":[{"WordLengths":[1e20]}]}})", R"({"Structure":{"Lines":[{"WordLengths":[3.5]}]}})",
                          R"({"Structure":{"Lines":[{"WordLengths":[4294967299]}]}})", R"({"Structure":{"Lines":{}}})"})
    EXPECT_FALSE(UltraLevel::FromJson(bad)) << bad;
}

TEST_F(RepositoryTest, SlotPuzzleParts) {
  // The text says MaxWordLength 0, yet 4 is expected below: the value follows from the slot
  // lengths and not from the stored number.
  BuiltIn(3, R"({"RootWords":["cats","dog"],"Structure":{"Lines":[{"WordLengths":[4]},{"WordLengths":[3]}],"MaxWordLength":0}})");
  auto puzzle = CrosswordPuzzleRepository::CreateUltraLevel(Language::EN, 3, false, false);
  EXPECT_EQ(puzzle->Letters, U"DOG");
  EXPECT_EQ(puzzle->Level->Language, Language::EN);
  EXPECT_TRUE(puzzle->Level->ByteArray.empty());
  EXPECT_EQ(puzzle->LevelHash, "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_TRUE(puzzle->BonusWords.empty());
  EXPECT_FALSE(puzzle->ExtraScores);
  // Maps a slot length to the number of slots with it: one of 3 and one of 4.
  EXPECT_EQ(puzzle->UltraLevel->Structure->WCBL(), (std::map<std::int32_t, std::int32_t>{{3, 1}, {4, 1}}));
  EXPECT_EQ(puzzle->UltraLevel->Structure->MaxWordLength, 4);

  // Five Cyrillic letters take ten bytes in UTF-8, so the width of 5 expected below shows that
  // letters are counted, not bytes.
  auto mini = CrosswordPuzzleRepository::CreateMiniLevel("ложка");
  EXPECT_EQ(mini->AllWords(), (std::vector<std::string>{"ЛОЖКА"}));
  EXPECT_EQ(mini->Letters, U"ЛОЖКА");
  EXPECT_EQ(mini->Dimensions, Cell(5, 1));
  // Slot and mini levels share one hash, so it can't be used to tell such levels apart.
  EXPECT_EQ(mini->LevelHash, puzzle->LevelHash);

  // The score comes before its cell: "5$1-2" puts 5 on column 1, row 2.
  EXPECT_EQ(CrosswordPuzzleRepository::ParseExtraScores("5$1-2*7$0-0"),
            (InsertionOrderedMap<Cell, std::int32_t>{{Cell(1, 2), 5}, {Cell(0, 0), 7}}));
  EXPECT_TRUE(CrosswordPuzzleRepository::ParseExtraScores(std::nullopt).empty());
  EXPECT_THROW(CrosswordPuzzleRepository::ParseExtraScores("5$x-2"), std::invalid_argument);
}

TEST_F(RepositoryTest, LookupKeepsFirstPlaceAndLaterLetters) {
  // "AB" occurs twice. It keeps its place before "CD", but its cells become those of the later,
  // vertical entry: (0,0) and (0,1). Cell (1,0) therefore belongs to "CD" alone. The empty word
  // appears neither in the lookup nor among the bonus words.
  const std::vector<Word> words = {Word("AB", Direction::Horizontal, 0, 0), Word("CD", Direction::Vertical, 1, 0),
                                   Word("AB", Direction::Vertical, 0, 0), Word("", Direction::None, -1, -1),
                                   Word("XY", Direction::None, -1, -1)};
  const auto lookup = CrosswordPuzzleRepository::GetLookup(words);
  EXPECT_EQ(lookup.Keys(), (std::vector<std::string>{"AB", "CD"}));
  EXPECT_EQ(lookup.At("AB"), (CellList{{0, 0}, {0, 1}}));
  const auto letters = CrosswordPuzzleRepository::GetPositionToLetter(lookup);
  EXPECT_EQ(letters.At(Cell(1, 0)), U'C');
  EXPECT_EQ(CrosswordPuzzleRepository::GetBonusWords(words), (std::vector<std::string>{"XY"}));
}

TEST_F(RepositoryTest, LevelsetNames) {
  // The longest name here has 64 characters, the limit; the last bad name has one more.
  for (const char* good : {"a", "Classic_2024-b", "0123456789012345678901234567890123456789012345678901234567890123"})
    EXPECT_TRUE(LevelsetFiles::IsValidName(good)) << good;
  for (const char* bad : {"", "..", "a/b", "a\\b", "ä", "a b", "x.y", "01234567890123456789012345678901234567890123456789012345678901234"})
    EXPECT_FALSE(LevelsetFiles::IsValidName(bad)) << bad;
  LS::Set(SKe::LevelsetName, std::string("../up"));
  EXPECT_FALSE(LevelsetFiles::StoredLevelsetName());
  // The path builder checks the name itself, so a caller that skips StoredLevelsetName still gets
  // no path for a bad name.
  EXPECT_FALSE(LevelsetFiles::LevelFile(Language::EN, "../up", 1));
  EXPECT_EQ(LevelsetFiles::LevelFile(Language::EN, "classic", 12),
            std::filesystem::path(Persistent()) / "Levels" / "EN" / "classic" / "12.bytes");
}

TEST_F(RepositoryTest, LevelsetLevelExists) {
  LS::Set(SKe::Level, 12);
  EXPECT_FALSE(CrosswordPuzzleRepository::LevelsetLevelExists("classic"));
  // Only the file's presence counts; "{}" is no playable level.
  SetFile("classic", 12, "{}");
  EXPECT_TRUE(CrosswordPuzzleRepository::LevelsetLevelExists("classic"));
  EXPECT_FALSE(CrosswordPuzzleRepository::LevelsetLevelExists("../EN/classic"));
  // Level 2003 is looked up as number 3 in "nextLevels", even though the call names "classic",
  // which has no such file.
  LS::Set(SKe::Level, 2003);
  SetFile("nextLevels", 3, "x");
  EXPECT_TRUE(CrosswordPuzzleRepository::LevelsetLevelExists("classic"));
}

TEST_F(RepositoryTest, BinaryLevelFromALevelSetFileOrThePack) {
  Level fromSet(Language::EN, U"SET", 3, 1);
  fromSet.Add(Word("SET", Direction::Horizontal, 0, 0));
  Level inPack(Language::EN, U"PACK", 4, 1);
  inPack.Add(Word("PACK", Direction::Horizontal, 0, 0));
  const auto packBytes = LevelCodec::EncodeV2(inPack);
  std::vector<std::uint8_t> pack;
  // The pack holds the same level three times, so whichever entry is read gives "PACK" and can't
  // be confused with the set's "SET".
  for (int i = 0; i < 3; ++i) pack.insert(pack.end(), packBytes.begin(), packBytes.end());
  std::vector<std::uint8_t> offsets;
  // Each offset is the start of a level in the pack as four bytes, lowest first. With levels of 20
  // bytes the starts would be 0, 20 and 40, and the second would be stored as 20, 0, 0, 0.
  for (std::uint32_t i = 0; i < 3; ++i)
    for (int b = 0; b < 4; ++b) offsets.push_back(static_cast<std::uint8_t>((i * packBytes.size()) >> (8 * b)));
  WriteFile(resources.path() / "LanguageData/EN/EN.bytes", pack);
  WriteFile(resources.path() / "LanguageData/EN/EN_offsets.bytes", offsets);

  LS::Set(SKe::LevelsetName, std::string("classic"));
  SetFile("classic", 2, "base64encoded|" + engine::Base64::Encode(LevelCodec::EncodeV2(fromSet)) + "|");
  SetFile("classic", 3, SlotJson("CAT", 3));  // a slot level never decodes as a binary level

  const Level two = CrosswordPuzzleRepository::LoadLevel(2);
  EXPECT_EQ(two.Letters(), "SET");
  EXPECT_EQ(two.LevelsetName, "classic");
  // Cleared so that the message found below can only come from loading level 3, whose set file
  // exists but doesn't decode.
  app.log().Clear();
  EXPECT_EQ(CrosswordPuzzleRepository::LoadLevel(3).Letters(), "PACK");
  EXPECT_TRUE(app.log().Contains("Level.FromFile"));
  EXPECT_EQ(CrosswordPuzzleRepository::LoadLevel(1).Letters(), "PACK");  // no file: the pack
  LevelLoader::Clear();

  auto puzzle = CrosswordPuzzleRepository::CreateCrosswordPuzzle(two, std::nullopt);
  // The reverse of a slot puzzle: a binary puzzle has no Level, and its ExtraScores is present
  // though empty, so presence alone doesn't mean there are scores.
  EXPECT_FALSE(puzzle->Level);
  ASSERT_TRUE(puzzle->ExtraScores);
  EXPECT_TRUE(puzzle->ExtraScores->empty());
  EXPECT_EQ(puzzle->LevelHash.size(), 32u);
}

}  // namespace
