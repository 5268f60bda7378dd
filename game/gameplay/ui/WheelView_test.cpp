#include "game/gameplay/ui/WheelView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>

#include "game/gameplay/LaidOutLevel_test.h"

namespace {

class WheelViewTest : public ::testing::Test, public LaidOutLevel {
 protected:
  float AnchorDistance() const {
    const engine::Vector2 c = wheel->wheelCenterTransform->position(), e = wheel->wheelRadiusTransform->position();
    return std::hypot(e.x - c.x, e.y - c.y);
  }
  std::map<std::string, char32_t> Ids() const {
    std::map<std::string, char32_t> ids;
    for (const auto& view : wheel->letterViews) ids[view->Id] = view->Letter;
    return ids;
  }
};

TEST_F(WheelViewTest, SlotsAndHitRadiiForThreeToNineLetters) {
  const std::u32string alphabet = U"ABCDEFGHI";
  const engine::Vector2 centre = wheel->wheelCenterTransform->position();
  for (int n = 3; n <= 9; ++n) {
    SCOPED_TRACE(n);
    Letters(alphabet.substr(0, static_cast<std::size_t>(n)));
    const float r = AnchorDistance() * (n < 6 ? 0.85f : 1.f);
    EXPECT_NEAR(wheel->wheelRadius, r, 1e-3);
    EXPECT_NEAR(wheel->selectableRadius, 0.8f * r * std::sin(std::numbers::pi_v<float> / n), 1e-3);
    EXPECT_EQ(broker->SelectableRadius, wheel->selectableRadius);
    ASSERT_EQ(broker->WheelLetters.size(), static_cast<std::size_t>(n));
    std::set<char32_t> letters;
    for (int i = 0; i < n; ++i) {
      const double angle = std::numbers::pi / 2 - 2 * std::numbers::pi * i / n;  // slot 0 on top, clockwise
      const engine::Vector2 at = wheel->letterViews[static_cast<std::size_t>(i)]->transform().position();
      EXPECT_NEAR(at.x, centre.x + r * std::cos(angle), 0.01);
      EXPECT_NEAR(at.y, centre.y + r * std::sin(angle), 0.01);
      letters.insert(wheel->letterViews[static_cast<std::size_t>(i)]->Letter);
    }
    EXPECT_EQ(letters.size(), static_cast<std::size_t>(n));  // every letter once, in some order
  }
  // 3 letters: top, lower right (-30°), lower left (-150°).
  Letters(U"ABC");
  const float r = wheel->wheelRadius;
  EXPECT_NEAR(wheel->CalculateLetterPosition(3, 1).x, centre.x + r * std::cos(-std::numbers::pi_v<float> / 6), 0.01);
  EXPECT_LT(wheel->CalculateLetterPosition(3, 2).x, centre.x);
}

TEST_F(WheelViewTest, AWheelWithoutLettersLaysNothingOut) {
  Letters(U"");
  EXPECT_TRUE(wheel->letterViews.empty());
  EXPECT_EQ(wheel->selectableRadius, 0.f);
  EXPECT_FALSE(std::isnan(broker->SelectableRadius));
  Move(wheel->wheelCenterTransform->position());  // a drag over an empty wheel selects nothing
}

TEST_F(WheelViewTest, TransitionKeepsTheLettersItCanAndFadesTheNewOnesIn) {
  Letters(U"ABC");
  auto before = Ids();
  wheel->Transition("ABCD");
  app.AdvanceTime(1);
  auto after = Ids();
  EXPECT_EQ(after.size(), 4u);
  for (const auto& [id, letter] : before) EXPECT_EQ(after.count(id), 1u);  // the three views stay
  EXPECT_EQ(wheel->letterViews.back()->Letter, U'D');
  EXPECT_EQ(broker->LevelInformation->Puzzle->Letters, U"ABCD");
  EXPECT_NEAR(broker->SelectableRadius, 0.8f * wheel->wheelRadius * std::sin(std::numbers::pi_v<float> / 4), 1e-3);
  for (const auto& view : wheel->letterViews) {
    EXPECT_NEAR(view->text->color().a, 1.f, 1e-3);
    EXPECT_NEAR(view->transform().localScale().x, 1.25f, 1e-3);
  }

  Letters(U"AABC");
  before = Ids();
  std::string takenA;
  for (const auto& view : wheel->letterViews)
    if (view->Letter == U'A') {
      takenA = view->Id;  // the first A in wheel order leaves
      break;
    }
  wheel->Transition("ABD");
  app.AdvanceTime(1);
  after = Ids();
  EXPECT_EQ(after.size(), 3u);
  EXPECT_EQ(after.count(takenA), 0u);
  std::multiset<char32_t> letters;
  for (const auto& [id, letter] : after) letters.insert(letter);
  EXPECT_EQ(letters, (std::multiset<char32_t>{U'A', U'B', U'D'}));
  EXPECT_EQ(wheel->wheelCenterTransform->gameObject().childCount(), 3u);  // the shrunk views are gone
}

}  // namespace
