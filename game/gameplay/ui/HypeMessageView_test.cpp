#include "game/gameplay/ui/HypeMessageView.h"

#include <gtest/gtest.h>

#include "game/gameplay/ui/BoardFixture_test.h"

namespace {

class HypeMessageViewTest : public BoardFixture {};

TEST_F(HypeMessageViewTest, PraisesCycleAndComeBackToTheirPlaceEvenAtTheOrigin) {
  Load();
  // A ribbon placed at (0, 0) of its parent: that place is remembered like any other.
  hype->transform().SetLocalPosition({0, 0});
  for (int shown = 0; shown < 17; ++shown) {
    hype->ShowMessage(TextNames::NoText);
    EXPECT_EQ(hype->transform().localPosition(), engine::Vector2(0, 0)) << shown;
    // A second praise while one shows is dropped.
    hype->ShowMessage(TextNames::ingametext57);
    EXPECT_EQ(hype->HypeWordIndex(), (shown + 1) % 16);
    app.AdvanceTime(3.5);
    EXPECT_FALSE(hype->IsActive()) << shown;
    EXPECT_FLOAT_EQ(hype->transform().localPosition().y, HypeMessageView::kDropY);
  }
}

}  // namespace
