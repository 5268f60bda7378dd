/*
 * Drives a list row's click callback through a headless app. Both tests build the objects, set the
 * callback, run a frame so that the item starts listening to its button, and then invoke the
 * button's click event directly. The first checks the reported index and data and the effect of a
 * cleared callback; the second covers a missing button, a button on another object and a destroyed
 * row.
 */
#include "game/core/ClickableListItem.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"

namespace {

using engine::GameObject;
using engine::LogLevel;

class ClickableListItemTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessApp app;
};

TEST_F(ClickableListItemTest, ClicksReportIndexAndData) {
  auto* row = GameObject::Create("Row 3");
  auto* button = row->AddComponent<engine::Button>();
  auto* item = row->AddComponent<ClickableListItem>();
  item->SetIndex(3);
  item->SetData(std::string("Paris"));
  std::vector<std::pair<int, std::string>> clicks;
  item->SetOnListItemClicked(
      [&](int index, const std::any& data) { clicks.emplace_back(index, std::any_cast<std::string>(data)); });
  app.Step();  // the start hook listens to the button
  button->onClick().Invoke();
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0], (std::pair<int, std::string>{3, "Paris"}));

  // The item still listens after its callback is cleared, so this click logs a warning that names
  // the object.
  item->SetOnListItemClicked(nullptr);
  button->onClick().Invoke();
  EXPECT_TRUE(app.log().Contains(LogLevel::Warning, "[ClickableListItem] OnListItemClicked has not been set on object Row 3"));
}

TEST_F(ClickableListItemTest, ARowWithoutAButtonLogsAnErrorAndAGoneRowIsNotCalled) {
  GameObject::Create("Bare")->AddComponent<ClickableListItem>();
  auto* buttonObject = GameObject::Create("Button");
  auto* button = buttonObject->AddComponent<engine::Button>();
  auto* row = GameObject::Create("Row");
  auto* item = row->AddComponent<ClickableListItem>();
  // The button sits on its own object, so it outlives the row and can still be clicked at the end.
  item->SetUIButton(button);  // set in the scene: another object's button
  int clicks = 0;
  item->SetOnListItemClicked([&](int, const std::any&) { ++clicks; });
  app.Step();
  bool loggedError = false;
  for (const auto& line : app.log().Lines()) {
    // Searching from position 0 gives 0 only when the text starts with the tag.
    loggedError |= line.level == LogLevel::Error && line.text.rfind("[ClickableListItem]", 0) == 0;
  }
  EXPECT_TRUE(loggedError);
  button->onClick().Invoke();
  EXPECT_EQ(clicks, 1);
  engine::Destroy(row);
  app.Step();
  button->onClick().Invoke();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
