/*
 * Checks the mapping between text ids and their names in both directions. Sampled rows pin
 * individual numbers, since an id's number is its place in the text documents and a shifted entry
 * would show the wrong text. A sweep over the whole range then proves that names are present,
 * unique and parse back, and the last test covers input outside the list.
 */
#include "game/localisation/TextNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(TextNames, ValuesAndNamesFollowTheDocumentOrder) {
  const struct {
    int value;
    std::string name;
  } cases[] = {
      {0, "PlayText"}, {42, "RibbonText1"}, {57, "RibbonText16"}, {288, "golden1"}, {350, "golden2"},
      {434, "multitext65"}, {445, "multitext76"}, {503, "ingame1"}, {519, "ingame18"}, {557, "ingame61"},
      {724, "Italy"}, {776, "ingame263"}, {1058, "ingame545"},
      // The ingame_cc ids do not run in numeric order.
      {1155, "ingame_cc531"}, {1158, "ingame_cc534"}, {1159, "ingame_cc543"}, {1160, "ingame_cc541"},
      {1161, "ingame_cc542"}, {1162, "ingame_cc544"}, {1163, "ingame_cc551"}, {1398, "ingame_cc561"},
      {1409, "ingame_cc584"},
      // Place names with letters beyond ASCII.
      {1220, "Dombås"}, {1228, "Jöchelspitze"}, {1236, "LietavskáSvinnáBabkov"}, {1237, "LiptovskýMikuláš"},
      {1249, "RijekaCrnojevića"}, {1257, "Töv"},
      {1296, "USA"}, {1318, "what_city_text"}, {1319, "what_celeb_text"}, {1376, "Mptext5CAPS"},
      {1422, "lv_desc3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EnumName(static_cast<TextNames>(c.value)), c.name);
    // Stops the test before the next line dereferences an empty optional.
    ASSERT_TRUE(ParseTextNames(c.name).has_value());
    EXPECT_EQ(static_cast<int>(*ParseTextNames(c.name)), c.value);
  }
  EXPECT_EQ(TextNames::Dombås, static_cast<TextNames>(1220));
  EXPECT_EQ(TextNames::ingame_cc541, static_cast<TextNames>(1160));
}

TEST(TextNames, EveryValueHasOneNameThatParsesBack) {
  std::set<std::string_view> seen;
  for (int v = 0; v < kTextNamesCount; ++v) {
    const auto name = EnumName(static_cast<TextNames>(v));
    ASSERT_FALSE(name.empty()) << v;
    // The insertion reports false when an earlier value already had this name.
    EXPECT_TRUE(seen.insert(name).second) << name;
    EXPECT_EQ(ParseTextNames(name), static_cast<TextNames>(v));
  }
}

TEST(TextNames, UnknownNamesAndValuesGiveNothing) {
  // Near misses: wrong case, a trailing space, a plain a for å, and a number the list skips, as
  // ingame1 to ingame18 spans 503 to 519, one id too few for all eighteen.
  for (const char* name : {"", "playtext", "PlayText ", "ingame17", "Dombas"})
    EXPECT_FALSE(ParseTextNames(name).has_value()) << name;
  EXPECT_TRUE(EnumName(static_cast<TextNames>(-1)).empty());
  EXPECT_TRUE(EnumName(static_cast<TextNames>(kTextNamesCount)).empty());
}

}  // namespace
