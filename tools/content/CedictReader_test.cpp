/*
 * Checks the rules for a single entry through Pinyin, then the reading of a whole module through
 * Words, including its errors.
 */
#include "tools/content/CedictReader.h"

#include <gtest/gtest.h>

namespace {

TEST(CedictReader, KeepsTonelessPinyinOfPlainWords) {
  struct Case {
    const char* pinyin;
    std::vector<std::string> definitions;
    const char* expected;  // "" when the entry is left out
  };
  // The two "ma1 ma5" rows differ by one definition: the added "mum" is enough to keep the entry.
  const Case cases[] = {
      {"ni3 hao3", {"hello"}, "nihao"},
      {"lu:4 se4", {"green"}, "lüse"},
      {"peng2 you5", {"friend"}, "pengyou"},
      {"hao3", {"good"}, ""},                                // one syllable
      {"yi1 er4 san1 si4 wu3", {"one to five"}, ""},         // five syllables
      {"Bei3 jing1", {"Beijing"}, ""},                       // a name
      {"san1 D da3 yin4", {"to 3D print"}, ""},              // a Latin letter
      {"ma1 ma5", {"variant of 媽媽[ma1 ma5]"}, ""},         // only a variant
      {"ma1 ma5", {"variant of 媽媽[ma1 ma5]", "mum"}, "mama"},
      {"wang2 ye2", {"(archaic) prince"}, ""},
      {"zhe4 r5", {"(dialect) here"}, ""},
      {"ka3 la1 O K", {"karaoke"}, ""},
  };
  for (const auto& c : cases) {
    // Names the pinyin in a failure message, since the rows share one expectation.
    SCOPED_TRACE(c.pinyin);
    EXPECT_EQ(CedictReader::Pinyin(c.pinyin, c.definitions), c.expected);
  }
}

TEST(CedictReader, ReadsTheEntriesOfTheModule) {
  const char* module =
      "export default {\"all\":[[\"你好\",\"你好\",\"ni3 hao3\",\"hello\",[],[]],"
      "[\"北京\",\"北京\",\"Bei3 jing1\",\"Beijing\",[],[]],"
      "[\"朋友\",\"朋友\",\"peng2 you5\",[\"friend\",\"companion\"],[],[]],[\"x\"]]}";
  // "Bei3 jing1" falls out at its capital, and ["x"] is skipped for having fewer than four fields.
  // The definitions come once as a string and once as an array.
  EXPECT_EQ(CedictReader::Words(module), (std::vector<std::string>{"nihao", "pengyou"}));
  // The JSON breaks off, so parsing fails; in the next line it parses but has no "all" array.
  EXPECT_THROW(CedictReader::Words("export default {\"all\":[[\"a\""), std::runtime_error);
  EXPECT_THROW(CedictReader::Words("export default {\"none\":[]}"), std::runtime_error);
}

}  // namespace
