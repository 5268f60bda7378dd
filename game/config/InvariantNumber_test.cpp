#include "game/config/InvariantNumber.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

namespace {

// The device's culture never changes how remote numbers read: with a decimal-comma locale in force
// (when the machine has one), "1.5" is still one and a half and "1,5" still no number.
TEST(InvariantNumber, TheDevicesLocaleDoesNotChangeTheReading) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  const bool commaLocale = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8");
  EXPECT_EQ(InvariantNumber::ParseFloat("1.5"), std::optional<float>(1.5f));
  EXPECT_EQ(InvariantNumber::ParseFloat("1,5"), std::nullopt);
  EXPECT_EQ(InvariantNumber::ParseInt("1.000"), std::nullopt);
  std::setlocale(LC_ALL, before.c_str());
  if (!commaLocale) GTEST_SKIP() << "no decimal-comma locale installed; read under the C locale only";
}

TEST(InvariantNumber, SignsSpacesAndLimits) {
  EXPECT_EQ(InvariantNumber::ParseInt("\t-2147483648 "), std::optional<int>(-2147483648));
  EXPECT_EQ(InvariantNumber::ParseInt("2147483648"), std::nullopt);
  EXPECT_EQ(InvariantNumber::ParseInt("+-1"), std::nullopt);
  EXPECT_EQ(InvariantNumber::ParseInt("1 2"), std::nullopt);
  EXPECT_EQ(InvariantNumber::ParseInt("+"), std::nullopt);
  EXPECT_EQ(InvariantNumber::ParseFloat(".5"), std::optional<float>(0.5f));
  EXPECT_EQ(InvariantNumber::ParseFloat("-inf"), std::nullopt);
  EXPECT_EQ(InvariantNumber::ParseFloat("1e60"), std::nullopt);
}

}  // namespace
