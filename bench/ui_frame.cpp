// One UI frame of a busy screen: 300 graphics (rounded shapes, images, circles) and 60 labels in
// layout groups, laid out and drawn into the 1080x1920 software surface.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/render/RenderContext.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FilledCircle.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

// The constructor builds the whole screen and runs one layout and one render, so first-time work
// is done before a benchmark's timed loop begins.
struct Screen1080 {
  Scene scene{"Bench"};
  Screen1080() {
    // The scene and renderer are installed before the first GameObject::Create, which is passed no
    // scene of its own.
    Scene::SetCurrent(&scene);
    RenderContext::SetRenderer(std::make_unique<SoftwareRenderer>(1080, 1920));
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    GameObject* bg = GameObject::Create("Background", canvas);
    bg->transform().SetAnchors(Vector2{0, 0}, Vector2{1, 1});
    bg->transform().SetSizeDelta(Vector2{});
    bg->AddComponent<Shape>()->SetGradient(Color::FromRgb(0xDCEBF7), Color::FromRgb(0xFBE3D3));

    // A grid of 60 cells, each a rounded panel with an icon, a badge, a dot, a bar and a label.
    GameObject* grid = GameObject::Create("Grid", canvas);
    grid->transform().SetAnchors(Vector2{0, 0}, Vector2{1, 1});
    grid->transform().SetSizeDelta(Vector2{-40, -40});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->SetCellSize(Vector2{250, 170});
    layout->SetSpacing(Vector2{10, 10});
    // Each cell adds five graphics (panel, icon, badge, dot, bar) and one label, so 60 cells give
    // 300 graphics and 60 labels; the background shape comes on top of that.
    for (int i = 0; i < 60; ++i) {
      GameObject* cell = GameObject::Create("Cell " + std::to_string(i), grid);
      auto* panel = cell->AddComponent<Shape>();
      panel->SetCornerRadius(24);
      // Colours alternate: cell 0 is tinted with 0xEEF4FA, cell 1 is white.
      panel->SetColor(Color::FromRgb(i % 2 ? 0xFFFFFF : 0xEEF4FA));
      auto* column = cell->AddComponent<VerticalLayoutGroup>();
      column->SetPadding(RectOffset{12, 12, 12, 12});
      column->SetSpacing(6);
      // None of the five children gets a size here; the column is told to control both their width
      // and height.
      column->SetChildControlWidth(true);
      column->SetChildControlHeight(true);
      GameObject* icon = GameObject::Create("Icon", cell);
      icon->AddComponent<Image>()->SetColor(Color::FromRgb(0x79C7E8));
      GameObject* badge = GameObject::Create("Badge", cell);
      auto* badgeShape = badge->AddComponent<Shape>();
      badgeShape->SetKind(Shape::Kind::Circle);
      badgeShape->SetColor(Color::FromRgb(0xE9787A));
      GameObject* dot = GameObject::Create("Dot", cell);
      dot->AddComponent<FilledCircle>()->SetColor(Color::FromRgb(0x45B27A));
      GameObject* bar = GameObject::Create("Bar", cell);
      auto* barImage = bar->AddComponent<Image>();
      barImage->SetType(Image::Type::Filled);
      barImage->SetFillMethod(Image::FillMethod::Horizontal);
      barImage->SetFillAmount(0.6f);
      barImage->SetColor(Color::FromRgb(0xF5AFA3));
      GameObject* label = GameObject::Create("Label", cell);
      auto* text = label->AddComponent<Text>();
      // The number makes each label's text different, from "Level 1" to "Level 60".
      text->SetText("Level " + std::to_string(i + 1));
      text->SetFontSize(30);
    }
    // Layout comes first, so the render draws the arranged rectangles.
    LayoutRebuilder::LayoutAll();
    UiRenderer::RenderAll();
  }
  // The body runs before the scene member is destroyed, so the current-scene pointer is cleared
  // while the scene still exists.
  ~Screen1080() {
    Scene::SetCurrent(nullptr);
    RenderContext::SetRenderer(nullptr);
  }
};

// Times layout alone. Nothing changes between iterations, so each pass works on the same tree.
void BM_UiLayout(benchmark::State& state) {
  Screen1080 screen;
  for (auto _ : state) LayoutRebuilder::LayoutAll();
}
BENCHMARK(BM_UiLayout)->Unit(benchmark::kMillisecond);

// Times drawing alone and relies on the layout done in the constructor.
void BM_UiSoftwareRender(benchmark::State& state) {
  Screen1080 screen;
  for (auto _ : state) UiRenderer::RenderAll();
}
BENCHMARK(BM_UiSoftwareRender)->Unit(benchmark::kMillisecond);

}  // namespace
