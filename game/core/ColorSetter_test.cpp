/*
 * Checks how palette entries travel from JSON text to the colour of a shape. The fixture writes
 * the text to the headless app's data folder and points the resource root there, which must happen
 * before the palette is first asked for, since a loaded palette is cached. One test covers
 * validation, a repeated name and gradients; the other a broken palette and an unknown name.
 */
#include "game/core/ColorSetter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Shape.h"
#include "game/core/ColorSetterHelper.h"

namespace {

using engine::Color;

// Holds the edge cases: a name used twice, a colour without alpha or gradient, and a gradient
// without "Enabled".
constexpr const char* kPalette = R"({"Colors": [
  {"Name": "Sky", "Color": [0.2, 0.4, 0.8, 1], "Gradient": {"From": [0, 0, 1, 1], "To": [1, 1, 1, 1], "Angle": 45}},
  {"Name": "Leaf", "Color": [0.1, 0.7, 0.3]},
  {"Name": "Sky", "Color": [1, 0, 0, 1]}
]})";

class ColorSetterTest : public ::testing::Test {
 protected:
  // Leaves `shape` pointing at the newest badge, so later checks follow the last setter made.
  ColorSetter* MakeSetter(const std::string& name) {
    engine::GameObject* o = engine::GameObject::Create("Badge");
    shape = o->AddComponent<engine::Shape>();
    shape->SetColor(Color::white);
    auto* setter = o->AddComponent<ColorSetter>();
    setter->colorName = name;
    return setter;
  }
  void UseResources(const char* text) {
    std::ofstream(app.dataPath() / "ColorPalette.txt") << text;
    engine::Resources::SetRoot(app.dataPath());
  }
  void TearDown() override { engine::Resources::SetRoot(previousRoot); }

  engine::testing::HeadlessApp app;
  // Read while the fixture is built, before UseResources changes the root, so that TearDown can
  // put it back.
  std::filesystem::path previousRoot = engine::Resources::Root();
  engine::Shape* shape = nullptr;
};

TEST_F(ColorSetterTest, ValidationAppliesTheFirstEntryOfANameToEveryActiveSetter) {
  UseResources(kPalette);
  EXPECT_EQ(ColorSetterHelper::AllColors(), (std::vector<std::string>{"Sky", "Leaf", "Sky"}));
  ColorSetter* sky = MakeSetter("Sky");
  ColorSetterHelper::Palette().OnValidate();
  // Blue 0.8 comes from the first "Sky"; the second one has blue 0.
  EXPECT_FLOAT_EQ(shape->color().b, 0.8f);
  EXPECT_TRUE(shape->fill().gradient);
  EXPECT_FLOAT_EQ(shape->fill().angle, 45.0f);
  EXPECT_FLOAT_EQ(sky->color.r, 0.2f);

  MakeSetter("Leaf")->UpdateColor();
  EXPECT_FLOAT_EQ(shape->color().g, 0.7f);
  EXPECT_FALSE(shape->fill().gradient);
}

TEST_F(ColorSetterTest, AMissingPaletteOrNameChangesNothing) {
  UseResources("not a palette");
  ColorSetter* setter = MakeSetter("Sky");
  setter->UpdateColor();
  EXPECT_FLOAT_EQ(shape->color().r, 1.0f);
  EXPECT_THROW(ColorSetterHelper::Palette(), std::runtime_error);
  EXPECT_TRUE(app.log().Contains("[ColorPalette] Cannot read the palette"));

  // The failed load cached nothing, so the valid text is read on the next use. The update then
  // stops at the unknown name, and the shape stays white.
  UseResources(kPalette);
  setter->colorName = "Unknown";
  setter->UpdateColor();
  EXPECT_FLOAT_EQ(shape->color().g, 1.0f);
}

}  // namespace
