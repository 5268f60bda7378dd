/*
 * Checks toggles, sliders, filled images, screenshots and text links on a canvas in a headless
 * app. The fixture creates the canvas and At places objects at known coordinates, so the expected
 * results can be worked out by hand. Tests that tap, drag or capture run a Step first; the others
 * call the component directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ScreenCapture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {
namespace {

struct WidgetsTest : ::testing::Test {
  testing::HeadlessApp app;
  GameObject* canvas = nullptr;
  void SetUp() override {
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
  }
  // Anchors and pivot sit in the lower-left corner, so positions are plain canvas coordinates:
  // {100, 100} with size {400, 40} covers x 100 to 500 and y 100 to 140.
  GameObject* At(const char* name, Vector2 lowerLeft, Vector2 size) {
    GameObject* o = GameObject::Create(name, canvas);
    o->transform().SetAnchors({0, 0}, {0, 0});
    o->transform().SetPivot({0, 0});
    o->transform().SetAnchoredPosition(lowerLeft);
    o->transform().SetSizeDelta(size);
    return o;
  }
};

TEST_F(WidgetsTest, ToggleGroupKeepsOneOnUnlessAllOffIsAllowed) {
  GameObject* g = At("Group", {0, 0}, {10, 10});
  auto* group = g->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> events;
  for (int i = 0; i < 3; ++i) {
    // The toggles start at x 100, 300 and 500, so a tap at (350, 150) hits the middle of the
    // second.
    GameObject* o = At("Toggle", {100.f + 200.f * i, 100}, {100, 100});
    o->AddComponent<Image>();
    auto* t = o->AddComponent<Toggle>();
    // Toggles are on by default. Setting the state before SetGroup keeps the second and third from
    // switching the first off as they join.
    t->SetIsOnWithoutNotify(i == 0);
    t->SetGroup(group);
    t->onValueChanged().Add([&events, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(t);
  }
  app.Step(1);
  app.Tap({350, 150});  // the second
  EXPECT_EQ(events, (std::vector<std::string>{"0-", "1+"}));
  EXPECT_EQ(group->GetFirstActiveToggle(), toggles[1]);
  app.Tap({350, 150});  // the one that is on stays on
  EXPECT_TRUE(toggles[1]->isOn());
  group->SetAllowSwitchOff(true);
  app.Tap({350, 150});
  EXPECT_FALSE(group->AnyTogglesOn());
  // The last tap added "1-"; clearing it lets the next check prove that the silent change sends
  // nothing, not even for other toggles.
  events.clear();
  toggles[2]->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[2]});
}

TEST_F(WidgetsTest, SliderFollowsThePointerWithinItsRange) {
  GameObject* o = At("Slider", {100, 100}, {400, 40});
  o->AddComponent<Image>();
  GameObject* fill = GameObject::Create("Fill", o);
  auto* slider = o->AddComponent<Slider>();
  slider->SetMinValue(10);
  slider->SetMaxValue(20);
  slider->SetFillRect(&fill->transform());
  std::vector<float> values;
  slider->onValueChanged().Add([&](float v) { values.push_back(v); });
  app.Step(1);
  // (200 - 100) / 400 is 0.25 of the track, and 10 + 0.25 * 10 gives 12.5.
  app.Tap({200, 120});  // a quarter along
  EXPECT_NEAR(slider->value(), 12.5f, 0.01f);
  EXPECT_NEAR(fill->transform().anchorMax().x, 0.25f, 0.001f);
  slider->SetWholeNumbers(true);
  app.Drag({{200, 120}, {900, 120}}, 0.1);  // past the end
  EXPECT_EQ(slider->value(), 20.f);
  // Below the minimum, so it becomes 10. The last recorded value stays 20 because no event runs.
  slider->SetValueWithoutNotify(-5);
  EXPECT_EQ(slider->value(), 10.f);
  EXPECT_EQ(values.back(), 20.f);
}

// Adds up the triangles' areas. The absolute value makes the winding irrelevant, but overlapping
// triangles would count twice, so a fill that covers a spot twice shows up as too large.
float MeshArea(const Mesh& m) {
  float area = 0.f;
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Vertex& a = m.vertices[static_cast<std::size_t>(m.indices[i])];
    const Vertex& b = m.vertices[static_cast<std::size_t>(m.indices[i + 1])];
    const Vertex& c = m.vertices[static_cast<std::size_t>(m.indices[i + 2])];
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.f;
  }
  return area;
}

TEST_F(WidgetsTest, FilledImagesCoverTheirShareOfTheRectangle) {
  auto* image = At("Fill", {0, 0}, {200, 100})->AddComponent<Image>();
  image->SetType(Image::Type::Filled);
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount;
    float area;
  };
  // The full rectangle is 200 * 100 = 20000, so 0.3 of it is 6000 and a quarter turn about the
  // centre 5000.
  const Case cases[] = {
      {Image::FillMethod::Horizontal, 0, 0.3f, 6000},  {Image::FillMethod::Vertical, 1, 0.6f, 12000},
      {Image::FillMethod::Radial360, 0, 0.5f, 10000},  {Image::FillMethod::Radial360, 2, 0.25f, 5000},
      {Image::FillMethod::Radial180, 0, 0.5f, 10000},
      // From the lower-left corner, half of the quarter turn reaches the top edge at x = 100.
      {Image::FillMethod::Radial90, 0, 0.5f, 5000},
  };
  for (const Case& c : cases) {
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    Mesh mesh;
    std::shared_ptr<Texture> texture;
    image->PopulateMesh(mesh, texture, GraphicContext{});
    // Radial fills are measured by angle, not by area.
    EXPECT_NEAR(MeshArea(mesh), c.area, 1.f) << static_cast<int>(c.method) << " " << c.origin;
    for (const Vertex& v : mesh.vertices) {
      // A partial fill has to crop the texture, not squeeze it into the filled part.
      EXPECT_NEAR(v.u, v.x / 200.f, 1e-4f);  // the texture follows the position
    }
  }
}

TEST_F(WidgetsTest, AScreenshotWithoutAWindowShowsTheCanvas) {
  // The image ends at (540, 960), so pixel (10, 10) lies inside it and (1000, 1800) beyond both
  // edges.
  auto* image = At("Red", {0, 0}, {540, 960})->AddComponent<Image>();
  image->SetColor(Color::red);
  app.Step(1);
  auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 1080);
  EXPECT_EQ(shot->GetPixel32(10, 10), (Color32{255, 0, 0, 255}));
  EXPECT_NE(shot->GetPixel32(1000, 1800), (Color32{255, 0, 0, 255}));
}

TEST_F(WidgetsTest, ALinkIsFoundUnderThePointOfItsWords) {
  auto* text = At("Terms", {100, 100}, {800, 200})->AddComponent<Text>();
  text->SetFontSize(40);
  // One id is quoted and one is not; both must come back without quotes.
  text->SetText("Read <link=terms>the terms</link>\nand <link=\"privacy\">privacy</link>");
  const auto& links = text->layout().links;
  ASSERT_EQ(links.size(), 2u);
  // Boxes run down from the top-left corner (100, 300) of the label.
  const RectF first = links[0].boxes.at(0), second = links[1].boxes.at(0);
  // Box y runs down while the point's y runs up, hence the subtraction from 300; half the height
  // aims at the middle of the line.
  EXPECT_EQ(text->FindLinkAt({100 + first.x + 5, 300 - first.y - first.height / 2}), "terms");
  EXPECT_EQ(text->FindLinkAt({100 + second.x + 5, 300 - second.y - second.height / 2}), "privacy");
  EXPECT_EQ(text->FindLinkAt({105, 300 - first.height / 2}), std::nullopt);  // "Read"
  EXPECT_EQ(text->lineCount(), 2);
}

}  // namespace
}  // namespace engine
