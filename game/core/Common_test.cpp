/*
 * Checks the shared helpers against fixed values: known digests, the exact size and samples of the
 * character set, a hand-set clock, and the identity of the generator across threads. The clock
 * test replaces the process-wide time source and has to take it out again, or later tests would
 * read the manual clock.
 */
#include "game/core/Common.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <thread>

#include "engine/core/TimeSource.h"
#include "game/core/Utilities.h"

namespace {

TEST(CommonTest, Md5OfKnownInputs) {
  struct Case { std::string_view input, digest; };
  for (const Case& c : {Case{"", "d41d8cd98f00b204e9800998ecf8427e"},
                        Case{"abc", "900150983cd24fb0d6963f7d28e17f72"},
                        Case{"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"}}) {
    EXPECT_EQ(Common::CalculateMd5Hash(c.input), c.digest) << c.input;
  }
  // These bytes show that neither a zero nor a value above 0x7F is lost. The explicit length 3 is
  // needed because the literal would otherwise end at its leading zero.
  const std::vector<std::uint8_t> bytes{0x00, 0xFF, 0x10};
  EXPECT_EQ(Common::CalculateMd5Hash(std::span<const std::uint8_t>(bytes)),
            Common::CalculateMd5Hash(std::string_view("\x00\xFF\x10", 3)));
}

TEST(CommonTest, AllowedCharactersOfUserNames) {
  const auto& chars = Common::AllowedCharacters();
  EXPECT_EQ(chars.size(), 284u);
  // A set drops repeats, so an equal size proves that no character is listed twice.
  EXPECT_EQ(std::set<char32_t>(chars.begin(), chars.end()).size(), 284u);
  for (char32_t c : {U'A', U'z', U'0', U'9', U'İ', U'Ə', U'ə', U'Ω', U'ω', U'Я', U'я', U'ґ', U'Ґ', U'ž', U'_', U'^'}) {
    EXPECT_TRUE(Common::IsAllowedCharacter(c)) << static_cast<std::uint32_t>(c);
  }
  // Space, '.', '-', '@', sharp s, dotless i, Greek final sigma, the gap U+03A2.
  for (char32_t c : {U' ', U'.', U'-', U'@', U'ß', U'ı', U'ς', U'\u03A2', U'ÿ'}) {
    EXPECT_FALSE(Common::IsAllowedCharacter(c)) << static_cast<std::uint32_t>(c);
  }
}

TEST(CommonTest, TimestampAndMillisecondsReadTheUtcClock) {
  auto source = std::make_shared<engine::ManualTimeSource>(
      engine::DateTime(2020, 1, 2, 3, 4, 5, 678, engine::DateTimeKind::Utc), 120);
  engine::SetTimeSource(source);
  EXPECT_EQ(Common::Timestamp(), 1577934245);
  EXPECT_DOUBLE_EQ(Utilities::SystemTimeInMilliseconds(), 1577934245678.0);
  // 5.678 s plus 0.5 s is 6.178 s, so the whole second goes up by one.
  source->Advance(0.5);
  EXPECT_EQ(Common::Timestamp(), 1577934246);
  EXPECT_EQ(Common::Timestamp(), static_cast<std::int64_t>(Utilities::SystemTimeInMilliseconds() / 1000));
  engine::SetTimeSource(nullptr);
}

TEST(CommonTest, RandomIsSharedOnTheMainThreadAndOwnElsewhere) {
  RandomGenerator* main = &Common::Random();
  EXPECT_EQ(main, &Common::Random());
  RandomGenerator* other = nullptr;
  // Joining first makes `other` ready to read. The thread's generator is gone by then, so only its
  // address is compared.
  std::thread([&] { other = &Common::Random(); }).join();
  EXPECT_NE(other, main);
}

}  // namespace
