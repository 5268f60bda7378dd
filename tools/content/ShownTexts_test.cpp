/*
 * Tests the scanner on short source snippets first, then runs it over the real source tree and
 * checks the language files against what it found. The fixture scans the tree and reads the
 * English texts once, and its tests only read that shared result. Together they ask that computed
 * ids are followed by a table, that shown ids have a text in each language, and that translations
 * keep the English placeholders.
 */
#include "tools/content/ShownTexts.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "game/core/Language.h"
#include "tools/content/StringsBuilder.h"

namespace fs = std::filesystem;

namespace {

// The environment variable wins over the path compiled in, so the tests can be pointed at another
// source tree without a rebuild.
fs::path SourceRoot() {
  const char* dir = std::getenv("LORVANE_SOURCE_DIR");
  return dir ? fs::path(dir) : fs::path(LORVANE_TEST_SOURCE_DIR);
}

// Follows the order of the set, not of the source, which is why the third case below expects
// ingame51 before ingame197.
std::string Names(const std::set<TextNames>& ids) {
  std::string out;
  for (TextNames id : ids) out += (out.empty() ? "" : " ") + std::string(EnumName(id));
  return out;
}

TEST(ShownTexts, FindsTheIdsThatCodeAndSceneDataName) {
  // The snippets that expect no id hold near misses: names in comments, inside longer texts, in
  // literals split in two, or behind another enumeration's name. In the last case the first and
  // third lines compute an id, which makes two sites, while the member named inside the cast still
  // counts as an id.
  const struct {
    const char* source;
    const char* ids;    // found, blank-separated, in id order
    std::size_t sites;  // lines that compute an id
  } cases[] = {
      {"label->textNames = TextNames::LanguageSelectionText;", "LanguageSelectionText", 0},
      {"Title(content, TextNames::CongratulationsText, {0, -150});\nx(TextNames::Dombås)", "CongratulationsText Dombås", 0},
      {"front->textName = \"ingame197\"; text(\"ingame51\");", "ingame51 ingame197", 0},
      {"// TextNames::NoText stands for the next praise\n/* TextNames::YesText\n \"ingame52\" */", "", 0},
      {"Log(\"PlayText is shown\"); Log(\"Play\\tText\"); x = \"Setting\" \"sText\";", "", 0},
      {"a = OtherTextNames::PlayText; b = TextNames::NotAName; c = TextNames::PlayTextX;", "", 0},
      {"auto s = R\"(TextNames::SoundText \" // )\"; auto t = TextNames::MusicText;", "MusicText", 0},
      {"int n = 10'000'000; char q = '\"'; auto m = TextNames::NextText;", "NextText", 0},
      {"m = static_cast<TextNames>(static_cast<int>(TextNames::multitext65) + month - 1);\n"
       "\n"
       "key = ParseTextNames(name);",
       "multitext65", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    ShownTextsScan scan;
    ShownTexts::ScanText(c.source, "x.cpp", scan);
    EXPECT_EQ(Names(scan.ids), c.ids);
    EXPECT_EQ(scan.computedSites.size(), c.sites);
  }
  ShownTextsScan scan;
  ShownTexts::ScanText("a\n/*\n\n*/ b = ParseTextNames(x);", "game/y.cpp", scan);
  EXPECT_EQ(scan.computedSites, std::vector<std::string>{"game/y.cpp:4"});
}

// The ids the game shows, from its own sources and tables.
class ShownTextsOfTheGame : public ::testing::Test {
 protected:
  // Runs once before the suite's first test, so the tree is not scanned again for each test.
  static void SetUpTestSuite() {
    shown_ = ShownTexts::All(SourceRoot(), &scan_);
    english_ = StringsBuilder::Parse(SourceRoot() / "assets" / "texts" / "EN.txt");
  }
  static inline ShownTextsScan scan_;
  static inline std::set<TextNames> shown_;
  static inline std::map<TextNames, std::string> english_;
};

TEST_F(ShownTextsOfTheGame, EveryComputedIdIsFollowedThroughItsTable) {
  // A new way of making an id from a number or a built name must be walked in ShownTexts::FromTables,
  // or its texts are never checked.
  for (const std::string& site : scan_.computedSites) {
    // Cuts at the last colon, since the line number comes after it.
    const std::string file = site.substr(0, site.rfind(':'));
    EXPECT_TRUE(ShownTexts::FollowedFiles().contains(file)) << site << " computes a text id that no table follows";
  }
  // Without any site the loop above would check nothing and pass, so an empty list counts as a
  // failure.
  EXPECT_FALSE(scan_.computedSites.empty());
}

TEST_F(ShownTextsOfTheGame, HoldsTheIdsOfTheMainRoadTheTourAndTheChallenges) {
  for (TextNames id : {TextNames::PlayText, TextNames::LevelText, TextNames::LanguageSelectionText,
                       TextNames::ConfirmText, TextNames::CongratulationsText, TextNames::RibbonText16,
                       TextNames::ingametext57, TextNames::ingame51, TextNames::ingame52, TextNames::ingame545,
                       TextNames::multitext65, TextNames::multitext76, TextNames::ingame278, TextNames::ingame484,
                       TextNames::ingame_cc531, TextNames::ingame_cc554, TextNames::Italy, TextNames::NewZealand,
                       TextNames::Bulgaria})
    EXPECT_TRUE(shown_.contains(id)) << EnumName(id);
  // 219 descriptions, 55 countries, 12 months at least.
  EXPECT_GE(shown_.size(), 286u);
  // A set of simply all members would pass the checks above; this needs an id that is not shown to
  // be left out.
  EXPECT_FALSE(shown_.contains(TextNames::lv_desc3));
}

TEST_F(ShownTextsOfTheGame, EveryShownIdHasItsTextInEveryLanguage) {
  for (Language language : AllLanguages()) {
    const std::string name(EnumName(language));
    SCOPED_TRACE(name);
    const auto texts =
        language == Language::EN ? english_ : StringsBuilder::Parse(SourceRoot() / "assets" / "texts" / (name + ".txt"));
    const auto blanks = ShownTexts::Blanks(shown_, texts);
    // Collects all blank ids of a language, so that one failure message lists them together.
    std::string list;
    for (TextNames id : blanks) list += " " + std::string(EnumName(id));
    EXPECT_TRUE(blanks.empty()) << blanks.size() << " shown ids are blank in " << name << ".txt:" << list;
  }
}

// What the game puts into a text: numbers ("XXX", "XX"), formats, the location, the parts of a text
// and rich-text tags. A translation that drops or mistypes one shows a broken text.
std::multiset<std::string> Placeholders(const std::string& text) {
  // A multiset counts repeats but not order: a translation may move its placeholders around, but
  // one "XXX" where the English text has two is a difference.
  std::multiset<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t end = i;
    // The longer mark is tried first, or "XXX" would be read as "XX" with a stray X after it.
    if (text.compare(i, 3, "XXX") == 0) {
      end = i + 3;
    } else if (text.compare(i, 2, "XX") == 0) {
      end = i + 2;
    } else if (text[i] == '|') {
      end = i + 1;
    } else if (text[i] == '{' || text[i] == '<') {
      // The mark is taken up to the nearest closing character with all that is inside, so a tag or
      // format has to match the English one exactly. With no closing character `end` stays at i
      // and the bracket is passed over as plain text.
      const std::size_t close = text.find(text[i] == '{' ? '}' : '>', i);
      if (close != std::string::npos) end = close + 1;
    }
    if (end == i) {
      ++i;
      continue;
    }
    out.insert(text.substr(i, end - i));
    i = end;
  }
  return out;
}

TEST_F(ShownTextsOfTheGame, TranslationsKeepThePlaceholdersOfTheEnglishText) {
  for (Language language : AllLanguages()) {
    if (language == Language::EN) continue;
    const std::string name(EnumName(language));
    const auto texts = StringsBuilder::Parse(SourceRoot() / "assets" / "texts" / (name + ".txt"));
    for (const auto& [id, text] : texts) {
      const auto english = english_.find(id);
      // An id that the English file lacks has nothing to be compared with. Ids missing from the
      // translation do not come up in this loop; the test before this one reports those that are
      // shown.
      if (english == english_.end()) continue;
      EXPECT_EQ(Placeholders(text), Placeholders(english->second)) << name << ".txt " << EnumName(id) << ": " << text;
    }
  }
}

}  // namespace
