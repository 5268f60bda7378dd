/*
 * Lays out a real label on a canvas and taps computed points in it, then checks the component on
 * an object without a text.
 */
#include "game/core/ClickWordInTextTest.h"

#include <gtest/gtest.h>

#include "engine/render/TextCharacterBoxes.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace {

TEST(ClickWordInTextTestTest, ReportsTheListedWordUnderTheTap) {
  engine::testing::HeadlessApp app;
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasScaler>();
  engine::GameObject* label = engine::GameObject::Create("Label", canvas);
  label->transform().SetSizeDelta({900, 100});
  auto* text = label->AddComponent<engine::Text>();
  text->SetText("find the hidden words");
  text->SetFontSize(60);
  auto* clicks = label->AddComponent<ClickWordInTextTest>();
  // The empty word and "lost", which the text lacks, must be passed over without disturbing the
  // others.
  clicks->ClickableWords = {"hidden", "", "lost", "words"};
  // The step runs Start, which picks up the Text on the same object.
  app.Step(1);
  ASSERT_TRUE(clicks->enabled());

  // The middle of the "h" of "hidden", in world units.
  const auto boxes = engine::CharacterBoxes(text->layout());
  // The text has 21 characters, spaces included: "hidden" takes indices 9 to 14, the space after
  // it 15, and "words" 16 to 20.
  ASSERT_EQ(boxes.size(), 21u);
  const engine::RectF h = boxes[9].box;
  const engine::Rect r = label->transform().rect();
  // The centre of the box, turned from y down from the top edge into the label's local y up;
  // WordsAt does the reverse.
  const engine::Vector2 local{r.x + h.x + h.width / 2, r.yMax() - (h.y + h.height / 2)};
  EXPECT_EQ(clicks->WordsAt(label->transform().TransformPoint(local)), std::vector<std::string>{"hidden"});
  // A space between two words is in no word.
  const engine::RectF gap = boxes[15].box;
  const engine::Vector2 between{r.x + gap.x + gap.width / 2, r.yMax() - (gap.y + gap.height / 2)};
  EXPECT_TRUE(clicks->WordsAt(label->transform().TransformPoint(between)).empty());
}

TEST(ClickWordInTextTestTest, WithoutATextItSwitchesItselfOff) {
  engine::testing::HeadlessApp app;
  // No Text is added, so the lookup in Start finds nothing.
  auto* clicks = engine::GameObject::Create("Bare")->AddComponent<ClickWordInTextTest>();
  app.Step(1);
  EXPECT_FALSE(clicks->enabled());
  EXPECT_TRUE(app.log().Contains("TheTextComponent was not specified"));
}

}  // namespace
