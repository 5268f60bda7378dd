/*
 * Spot-checks the name table against the enumeration at both ends and around US and EC, then the
 * separate table of full country names.
 */
#include "game/storage/Countries.h"

#include <gtest/gtest.h>

#include "game/storage/TempClass.h"

namespace {
TEST(Countries, NamesTableMatchesTheValues) {
  const struct {
    Countries country;
    int value;
    const char* name;
  } cases[] = {{Countries::Asked, -1, "Asked"}, {Countries::Unknown, 0, "Unknown"}, {Countries::AR, 1, "AR"},
               {Countries::US, 43, "US"},       {Countries::EC, 44, "EC"},           {Countries::EG, 54, "EG"}};
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<int>(c.country), c.value);
    EXPECT_EQ(EnumName(c.country), c.name);
    EXPECT_EQ(ParseCountries(c.name), c.country);
  }
  EXPECT_EQ(AllCountries().size(), 56u);
  // 55 is one past EG: its index, 56, equals the table's size.
  EXPECT_EQ(EnumName(static_cast<Countries>(55)), "");
  EXPECT_EQ(ParseCountries("us"), std::nullopt);

  const auto& names = TempClass::CountryNames();
  // 54 is the 56 members without Asked and Unknown.
  EXPECT_EQ(names.size(), 54u);
  EXPECT_EQ(names.begin()->first, Countries::AR);
  EXPECT_EQ(names.at(Countries::BA), "Bosnia & Herz");
  EXPECT_EQ(names.at(Countries::GB), "United Kingdom");
}
}  // namespace
