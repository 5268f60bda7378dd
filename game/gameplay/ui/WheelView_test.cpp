#include "game/gameplay/ui/WheelView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>

#include "game/gameplay/LaidOutLevel_test.h"
#include "game/gameplay/managers/CrosswordDrawer.h"

namespace {

class WheelViewTest : public ::testing::Test, public LaidOutLevel {
 protected:
  float AnchorDistance() const {
    const engine::Vector2 c = wheel->wheelCenterTransform->position(), e = wheel->wheelRadiusTransform->position();
    return std::hypot(e.x - c.x, e.y - c.y);
  }
  // How large the letters show against their own size: the scale the wheel around them gives them.
  float Shown() const {
    const engine::RectTransform& letter = wheel->letterViews.front()->transform();
    return letter.lossyScale().x / letter.localScale().x;
  }
  float FromCentre(const WheelLetterView& view) const {
    const engine::Vector2 c = wheel->wheelCenterTransform->position(), at = view.transform().position();
    return std::hypot(at.x - c.x, at.y - c.y);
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
  // 3 letters: top, lower right (-30°), lower left (-150°), about the centre that holds them.
  Letters(U"ABC");
  const float r = wheel->wheelRadius;
  EXPECT_NEAR(wheel->CalculateLetterPosition(3, 1).x, r * std::cos(-std::numbers::pi_v<float> / 6), 0.01);
  EXPECT_NEAR(wheel->CalculateLetterPosition(3, 1).y, r * std::sin(-std::numbers::pi_v<float> / 6), 0.01);
  EXPECT_LT(wheel->CalculateLetterPosition(3, 2).x, 0.f);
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

// The last level's end leaves the letters' holder scaled to nothing; a wheel built then still lays
// out at full size, and plays, once the board animation has brought it in.
TEST_F(WheelViewTest, AWheelBuiltWhileScaledAwayPlaysAtFullSizeOnceDrawnIn) {
  CrosswordDrawer* drawer = CrosswordDrawer::FindInstance();
  ASSERT_TRUE(drawer);
  drawer->Remove(broker, nullptr, false, false);
  app.AdvanceTime(1);
  ASSERT_LT(Shown(), 1e-4f);

  broker->LevelInformation->Puzzle->Letters = U"CATS";
  wheel->Create();
  drawer->Draw(broker);
  app.Step(1);
  EXPECT_LT(Shown(), 0.5f);
  app.AdvanceTime(1.5);
  EXPECT_FLOAT_EQ(Shown(), 1.f);
  EXPECT_NEAR(wheel->wheelRadius, AnchorDistance() * 0.85f, 1e-3);
  for (const auto& view : wheel->letterViews) {
    EXPECT_NEAR(FromCentre(*view), wheel->wheelRadius, 0.01);
    EXPECT_NEAR(view->text->color().a, 1.f, 1e-3);
  }
  Press(At(U'C'));
  Move(At(U'A'));
  Move(At(U'T'));
  Release(At(U'T'));
  app.Step(2);
  ASSERT_FALSE(broker->SubmittedWords().empty());
  EXPECT_EQ(broker->SubmittedWords().back(), "CAT");
}

TEST_F(WheelViewTest, TouchesAndRestingPointsFollowTheWheelsScale) {
  Letters(U"CATS");
  const WheelLetterView& view = *wheel->letterViews.front();
  const engine::Vector2 full = view.transform().position();
  const float hit = wheel->selectableRadius;
  engine::RectTransform& holder = *wheel->wheelCenterTransform;
  const struct {
    float scale;
    bool near, far;  // a touch 0.4 or 0.6 hit radii from the letter as it shows
  } cases[] = {{1.f, true, true}, {0.5f, true, false}, {0.f, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale);
    holder.SetLocalScale({c.scale, c.scale});
    const engine::Vector2 at = view.transform().position();
    EXPECT_EQ(view.Covers(at + engine::Vector2{0.4f * hit, 0.f}, hit), c.near);
    EXPECT_EQ(view.Covers(at + engine::Vector2{0.f, -0.6f * hit}, hit), c.far);
    // Where the letter rests once the wheel is back at full size (the tutorial's hand heads there).
    EXPECT_NEAR(view.RestingPoint().x, full.x, 0.01);
    EXPECT_NEAR(view.RestingPoint().y, full.y, 0.01);
  }
  holder.SetLocalScale({1.f, 1.f});
}

}  // namespace
