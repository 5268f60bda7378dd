/*
 * Runs the checks against hand-made levels with one defect each, and against levels fresh from the
 * builders, all over one small English word list. The fixture supplies the alphabet, the index and
 * a helper that packs words into level bytes. Failing cases look for a fragment of the problem
 * text, so rewording a message in the checker can break them. The pack test also writes real files
 * to a temporary folder.
 */
#include "tools/content/ContentChecker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/ResourcePack.h"

#include "game/content/LetterText.h"
#include "game/content/LevelCodec.h"
#include "tools/content/CrosswordBuilder.h"
#include "tools/content/LevelCurve.h"
#include "tools/content/SlotLevelBuilder.h"

namespace {

// The word list is chosen by anagram groups: CAT, ACT and TAC make three, STAR, ARTS, RATS and
// TSAR make four, EAT and TEA only two. TCA is left out on purpose, as cases below need it to be
// unknown. Adding or removing a word can change which slot levels are fillable.
class ContentCheckerTest : public ::testing::Test {
 protected:
  ContentCheckerTest() : alphabet_(Language::EN), index_(Words()) {}

  std::vector<Code> Words() const {
    std::vector<Code> words;
    for (const char* w : {"ACT", "CAT", "TAC", "ARC", "CAR", "ART", "RAT", "TAR", "CART", "TRAC", "ARTS", "RATS",
                          "STAR", "TSAR", "CARTS", "SCAR", "ARCS", "CATS", "ACTS", "SCAT", "SAT", "ASS", "EAT", "TEA", "AT", "TA"})
      words.push_back(*alphabet_.Encode(LetterText::ToCodePoints(w)));
    std::sort(words.begin(), words.end());
    return words;
  }

  // Goes through the real codec, so CheckPackLevel gets the same kind of bytes as from a built
  // level.
  std::vector<std::uint8_t> Encode(const std::vector<Word>& words, int width, int height, std::string_view letters) {
    Level level(Language::EN, letters, width, height);
    for (const auto& w : words) level.Add(w);
    return LevelCodec::EncodeV2(level);
  }

  // Must stay declared before index_: members are initialised in declaration order, and Words()
  // uses alphabet_ while index_ is being built.
  Alphabet alphabet_;
  WordIndex index_;
};

TEST_F(ContentCheckerTest, SlotLevels) {
  struct Case {
    const char* name;
    const char* json;
    const char* problem;  // empty: passes
  };
  // In the first case the keys are 100, 104, 108 and 1010, 1015, 1020, 1025, and three anagrams of
  // CAT and four of STAR just fill them. In the colliding case, the third slot of row 0 gets 1000
  // + 10 and the first of row 1 gets 1000 + 10 + 0, both 1010.
  const Case cases[] = {
      {"fillable", R"({"SolvedWords":[],"RootWords":["CAT","STAR"],"Structure":{"Lines":[{"WordLengths":[3,3,3]},{"WordLengths":[4,4,4,4]}],"MaxWordLength":4}})", ""},
      {"more slots than anagrams", R"({"SolvedWords":[],"RootWords":["EAT"],"Structure":{"Lines":[{"WordLengths":[3,3,3]}],"MaxWordLength":3}})", "slots of length 3"},
      {"no root of a length", R"({"SolvedWords":[],"RootWords":["CAT"],"Structure":{"Lines":[{"WordLengths":[4]}],"MaxWordLength":4}})", "no root word of length 4"},
      {"root not a word", R"({"SolvedWords":[],"RootWords":["TCA"],"Structure":{"Lines":[{"WordLengths":[3]}],"MaxWordLength":3}})", "not in the dictionary"},
      {"key grows a digit", R"({"SolvedWords":[],"RootWords":["AT"],"Structure":{"Lines":[{"WordLengths":[2]},{"WordLengths":[2]},{"WordLengths":[2]},{"WordLengths":[2]},{"WordLengths":[2]},{"WordLengths":[2]},{"WordLengths":[2]},{"WordLengths":[2]},{"WordLengths":[2]},{"WordLengths":[2]}],"MaxWordLength":2}})", "does not have 2 digits"},
      {"keys collide past column 9", R"({"SolvedWords":[],"RootWords":["STAR"],"Structure":{"Lines":[{"WordLengths":[4,4,4]},{"WordLengths":[4]}],"MaxWordLength":4}})", "1010 appears twice"},
      {"not JSON", "{", "does not parse"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string problem = ContentChecker::CheckSlotLevel(c.json, alphabet_, index_);
    // A passing case must return exactly the empty text, since searching for an empty fragment
    // would succeed on any problem.
    if (std::string_view(c.problem).empty()) EXPECT_EQ(problem, "");
    else EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
  }
}

TEST_F(ContentCheckerTest, PackLevels) {
  const Word cat("CAT", Direction::Horizontal, 0, 0);
  // Crosses CAT at cell 1,0, where both words have an A.
  const Word act("ACT", Direction::Vertical, 1, 0);
  EXPECT_EQ(ContentChecker::CheckPackLevel(Encode({cat, act}, 3, 3, "CAT"), alphabet_, index_), "");
  // TCA is unplaced, which shows that words off the board are looked up too.
  EXPECT_NE(ContentChecker::CheckPackLevel(Encode({cat, Word("TCA", Direction::None, -1, -1)}, 3, 3, "CAT"), alphabet_, index_)
                .find("not in the dictionary"), std::string::npos);
  // Both words start at cell 0,0, one with C and the other with T.
  EXPECT_NE(ContentChecker::CheckPackLevel(Encode({cat, Word("TAC", Direction::Vertical, 0, 0)}, 3, 3, "CAT"), alphabet_, index_)
                .find("two letters in one cell"), std::string::npos);
  // Row 2 shares no cell with row 0, so the words form two groups.
  EXPECT_NE(ContentChecker::CheckPackLevel(Encode({cat, Word("TAC", Direction::Horizontal, 0, 2)}, 3, 3, "CAT"), alphabet_, index_)
                .find("not connected"), std::string::npos);
  // CART is in the word list, so the lookup passes and the missing R is what fails.
  EXPECT_NE(ContentChecker::CheckPackLevel(Encode({Word("CART", Direction::Horizontal, 0, 0)}, 4, 1, "CAT"), alphabet_, index_)
                .find("not made from the level letters"), std::string::npos);
}

TEST_F(ContentCheckerTest, BuiltLevelsPassAndRepeat) {
  const CrosswordBuilder crosswords(alphabet_, index_, {});
  const SlotLevelBuilder slots(alphabet_, index_);
  // The list has 26 words of at most five letters, so high levels also exercise the crossword
  // builder's fallback to other root lengths. Building twice and comparing shows that the result
  // depends on n alone.
  for (int n : {1, 100, 1000, 2000}) {
    SCOPED_TRACE(n);
    const auto bytes = LevelCodec::EncodeV2(crosswords.Build(n));
    EXPECT_EQ(ContentChecker::CheckPackLevel(bytes, alphabet_, index_), "");
    EXPECT_EQ(LevelCodec::EncodeV2(crosswords.Build(n)), bytes);
    const std::string json = slots.ToJson(slots.Build(n));
    EXPECT_EQ(ContentChecker::CheckSlotLevel(json, alphabet_, index_), "");
    EXPECT_EQ(slots.ToJson(slots.Build(n)), json);
  }
}

TEST_F(ContentCheckerTest, ASequenceOfSlotLevelsFollowsTheCurve) {
  const SlotLevelBuilder slots(alphabet_, index_);
  // One history is handed to all 80 builds in ascending order, whereas the test above builds each
  // level without one. The curve is then checked over the whole run of shapes, not level by level.
  SlotHistory history;
  std::vector<LevelShape> shapes;
  for (int n = 1; n <= 80; ++n) {
    SCOPED_TRACE(n);
    const SlotLevel level = slots.Build(n, &history);
    EXPECT_EQ(ContentChecker::CheckSlotLevel(slots.ToJson(level), alphabet_, index_), "");
    shapes.push_back(level.Shape());
  }
  EXPECT_EQ(LevelCurve::Check(shapes), "");
}

TEST_F(ContentCheckerTest, SlotPacks) {
  std::string folder = (std::filesystem::temp_directory_path() / "lorvane-pack-XXXXXX").string();
  // mkdtemp replaces the trailing X characters in place, so folder has to be a writable string,
  // and it holds the real path only after this call.
  ASSERT_TRUE(mkdtemp(folder.data()));
  const std::filesystem::path pack = std::filesystem::path(folder) / "EN.pack";
  const SlotLevelBuilder slots(alphabet_, index_);
  auto level = [&](int n) {
    const std::string json = slots.ToJson(slots.Build(n));
    return engine::ResourcePack::File{std::to_string(n) + ".json", std::vector<std::uint8_t>(json.begin(), json.end())};
  };
  // Three slots of length 3, but EAT has only two anagrams in the list.
  const std::string unfillable = R"({"SolvedWords":[],"RootWords":["EAT"],"Structure":{"Lines":[{"WordLengths":[3,3,3]}],"MaxWordLength":3}})";
  struct Case {
    const char* name;
    std::vector<engine::ResourcePack::File> files;
    int count;
    const char* problem;  // empty: passes
  };
  const Case cases[] = {
      {"complete", {level(1), level(2), level(3)}, 3, ""},
      {"one short", {level(1), level(2)}, 3, "holds 2 levels, not 3"},
      {"out of order", {level(2), level(1), level(3)}, 3, "entry 1 is 2.json"},
      {"a level that cannot be finished", {level(1), {"2.json", {unfillable.begin(), unfillable.end()}}, level(3)}, 3, "slot level 2: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case writes to the same path, so the check must run before the next case.
    engine::ResourcePack::Write(pack, c.files);
    const std::string problem = ContentChecker::CheckSlotPack(pack, c.count, alphabet_, index_);
    if (std::string_view(c.problem).empty()) EXPECT_EQ(problem, "");
    else EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
  }
  std::filesystem::remove_all(folder);
  // With the folder gone the file no longer exists, which covers the failure to open.
  EXPECT_NE(ContentChecker::CheckSlotPack(pack, 3, alphabet_, index_).find("does not open"), std::string::npos);
}

}  // namespace
