/*
 * Builds the whole demo screen in one pass and returns its canvas. Sections hang at fixed
 * distances below the canvas's top edge, and their contents are stretched or laid out inside them.
 * The status label is the shared state: the three buttons and the name field write to it through
 * Refs, so it is created before them. The popup comes last, because it needs the Settings button
 * and has to lie over everything else.
 */
#include "app/DemoScene.h"

#include <cmath>
#include <string>

#include "app/DemoPopup.h"
#include "app/DemoTweens.h"

#include "engine/render/RenderContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FilledCircle.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace lorvane {
namespace {

const Color kInk = Color::FromRgb(0x34495E);
const Color kMuted = Color::FromRgb(0x8395A7);

// Anchored at the top centre of the parent, `top` units below its top edge.
GameObject* Box(const char* name, GameObject* parent, float top, Vector2 size) {
  GameObject* o = GameObject::Create(name, parent);
  RectTransform& rt = o->transform();
  rt.SetAnchors(Vector2{0.5f, 1.f}, Vector2{0.5f, 1.f});
  rt.SetPivot(Vector2{0.5f, 1.f});
  // Y grows upwards, so a distance below the top edge is a negative offset. With the pivot on the
  // top edge too, a box with top 380 and height 150 covers 380 to 530 units down.
  rt.SetAnchoredPosition(Vector2{0.f, -top});
  rt.SetSizeDelta(size);
  return o;
}

void Stretch(GameObject* o, float inset = 0.f) {
  RectTransform& rt = o->transform();
  rt.SetAnchors(Vector2{0, 0}, Vector2{1, 1});
  rt.SetPivot(Vector2{0.5f, 0.5f});
  rt.SetAnchoredPosition(Vector2{});
  // The size delta is added to the parent's size and the pivot is central, so -2 * inset takes
  // `inset` off each side: 20 inside the 880 x 620 list leaves 840 x 580.
  rt.SetSizeDelta(Vector2{-2 * inset, -2 * inset});
}

Text* Label(const char* name, GameObject* parent, const std::string& text, float size, Color color, TextAnchor align) {
  GameObject* o = GameObject::Create(name, parent);
  Stretch(o);
  auto* t = o->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetColor(color);
  t->SetAlignment(align);
  // Labels cover their whole parent, so they are left out of hit testing to let the button, row or
  // field behind receive the touch.
  t->SetRaycastTarget(false);
  return t;
}

Shape* Panel(GameObject* o, Color color, float radius) {
  auto* s = o->AddComponent<Shape>();
  s->SetColor(color);
  s->SetCornerRadius(radius);
  return s;
}

Button* MakeButton(const char* name, GameObject* parent, float top, const std::string& caption, Color from, Color to,
                   Text* status) {
  GameObject* o = Box(name, parent, top, Vector2{820, 150});
  Shape* bg = Panel(o, Color::white, 75);
  bg->SetGradient(from, to, 90.f);
  auto* b = o->AddComponent<Button>();
  b->SetTargetGraphic(bg);
  Label("Label", o, caption, 56, Color::white, TextAnchor::MiddleCenter)->SetFontStyle(FontStyle::Bold);
  Ref<Text> statusRef(status);
  // The handler outlives this call, so it keeps its own copy of the caption and a Ref to the
  // label, and skips the update if the Ref yields null.
  b->onClick().Add([statusRef, caption] {
    if (Text* s = statusRef.Get()) s->SetText("Clicked: <b>" + caption + "</b>");
  });
  return b;
}

}  // namespace

GameObject* BuildDemoScene() {
  RenderContext::SetClearColor(Color::FromRgb(0xF6EFE6));
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();

  GameObject* background = GameObject::Create("Background", canvas);
  Stretch(background);
  auto* bg = background->AddComponent<Shape>();
  bg->SetGradient(Color::FromRgb(0xDCEBF7), Color::FromRgb(0xFBE3D3), 90.f);
  // The background fills the canvas, but is decoration only and takes no touches.
  bg->SetRaycastTarget(false);

  Text* title = Label("Title", Box("TitleBox", canvas, 110, Vector2{1000, 140}), "Lorvane", 110, kInk, TextAnchor::MiddleCenter);
  title->SetFontStyle(FontStyle::Bold);
  Label("Subtitle", Box("SubtitleBox", canvas, 250, Vector2{1000, 70}), "UI toolkit demo", 46, kMuted,
        TextAnchor::MiddleCenter);

  // A soft wave with three dots under the title.
  GameObject* wave = Box("Wave", canvas, 325, Vector2{600, 40});
  auto* line = wave->AddComponent<Polyline>();
  std::vector<Vector2> points;
  // 49 points make 48 segments of 12.5 units, with two full sine periods across the 600-unit box.
  // The -20 centres the wave in the 40-unit height below the top pivot. For i = 6 the angle is a
  // quarter turn, giving x = -225 and y = -10, a crest.
  for (int i = 0; i <= 48; ++i) {
    const float x = -300.f + 600.f * static_cast<float>(i) / 48.f;
    points.push_back(Vector2{x, -20.f + 10.f * std::sin(static_cast<float>(i) / 48.f * 6.2831853f * 2.f)});
  }
  line->SetPoints(std::move(points));
  line->SetLineWidth(6);
  line->SetColor(Color::FromRgb(0xF5AFA3));
  const Color dots[3] = {Color::FromRgb(0x3FA7D6), Color::FromRgb(0x45B27A), Color::FromRgb(0xE9787A)};
  for (int i = 0; i < 3; ++i) {
    GameObject* dot = GameObject::Create("Dot", wave);
    dot->transform().SetSizeDelta(Vector2{22, 22});
    // The dots' x values are -150, 0 and 150, where the wave crosses its middle (i = 12, 24 and
    // 36).
    dot->transform().SetAnchoredPosition(Vector2{-150.f + 150.f * static_cast<float>(i), 0.f});
    auto* circle = dot->AddComponent<FilledCircle>();
    circle->SetColor(dots[i]);
    circle->SetRaycastTarget(false);
  }

  GameObject* statusBox = Box("StatusBox", canvas, 1780, Vector2{1000, 80});
  Text* status = Label("Status", statusBox, "Tap a button", 44, kInk, TextAnchor::MiddleCenter);

  MakeButton("ButtonPlay", canvas, 380, "Play", Color::FromRgb(0x3FA7D6), Color::FromRgb(0x79C7E8), status);
  MakeButton("ButtonShop", canvas, 560, "Shop", Color::FromRgb(0x45B27A), Color::FromRgb(0x8CD9A8), status);
  // This button ends up with two click handlers: the one from MakeButton that writes the status,
  // and the one AddDemoPopup adds to open the popup.
  Button* settings = MakeButton("ButtonSettings", canvas, 740, "Settings", Color::FromRgb(0xE9787A), Color::FromRgb(0xF5AFA3), status);

  // A list of thirty rows in a scroll view.
  GameObject* list = Box("List", canvas, 940, Vector2{880, 620});
  Panel(list, Color(1, 1, 1, 0.85f), 40);
  auto* scroll = list->AddComponent<ScrollRect>();
  scroll->SetHorizontal(false);
  GameObject* viewport = GameObject::Create("Viewport", list);
  Stretch(viewport, 20);
  // Clips the rows to the viewport; without it the long column would be drawn past the list's
  // panel.
  viewport->AddComponent<RectMask2D>();
  GameObject* content = GameObject::Create("Content", viewport);
  RectTransform& crt = content->transform();
  // The content spans the viewport's width and hangs from its top edge. With the pivot at the top
  // as well, added height extends downwards and the first row stays at the top.
  crt.SetAnchors(Vector2{0, 1}, Vector2{1, 1});
  crt.SetPivot(Vector2{0.5f, 1});
  crt.SetAnchoredPosition(Vector2{});
  crt.SetSizeDelta(Vector2{0, 0});
  auto* column = content->AddComponent<VerticalLayoutGroup>();
  column->SetSpacing(12);
  column->SetPadding(RectOffset{10, 10, 10, 10});
  column->SetChildControlWidth(true);
  // The group sets the row heights from each LayoutElement, and with forced expansion off below,
  // rows keep their 96 units instead of sharing out spare space.
  column->SetChildControlHeight(true);
  column->SetChildForceExpandHeight(false);
  // The height set to 0 above is replaced by the column's preferred one: 30 rows of 96, 29 gaps of
  // 12 and 20 of padding make 3248, far more than the viewport's 580, so the list scrolls.
  content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 1; i <= 30; ++i) {
    const std::string name = "Item " + std::to_string(i);
    GameObject* row = GameObject::Create(name, content);
    Panel(row, i % 2 ? Color::FromRgb(0xEEF4FA) : Color::FromRgb(0xFDF3EC), 24);
    row->AddComponent<LayoutElement>()->SetPreferredHeight(96);
    auto* label = Label("Label", row, name, 42, kInk, TextAnchor::MiddleLeft);
    // Keeps the stretched anchors but narrows the label by 60, a margin of 30 on the left and
    // right.
    label->transform().SetSizeDelta(Vector2{-60, 0});
  }
  scroll->SetViewport(&viewport->transform());
  scroll->SetContent(&crt);

  // A text field.
  GameObject* field = Box("NameField", canvas, 1610, Vector2{880, 130});
  Shape* fieldBg = Panel(field, Color::white, 30);
  auto* input = field->AddComponent<InputField>();
  input->SetTargetGraphic(fieldBg);
  input->SetCharacterLimit(24);
  Text* placeholder = Label("Placeholder", field, "Your name", 48, kMuted, TextAnchor::MiddleLeft);
  placeholder->transform().SetSizeDelta(Vector2{-60, 0});
  placeholder->SetFontStyle(FontStyle::Italic);
  // Has the same rect, size and alignment as the placeholder, so typed text starts where the hint
  // stood.
  Text* typed = Label("Text", field, "", 48, kInk, TextAnchor::MiddleLeft);
  typed->transform().SetSizeDelta(Vector2{-60, 0});
  input->SetTextComponent(typed);
  input->SetPlaceholder(placeholder);
  Ref<Text> statusRef(status);
  input->onEndEdit().Add([statusRef](const std::string& text) {
    // Ending the edit with an empty field restores the label's initial prompt instead of greeting
    // nobody.
    if (Text* s = statusRef.Get()) s->SetText(text.empty() ? "Tap a button" : "Hello, " + text);
  });
  AddDemoTweens(*canvas);
  AddDemoPopup(*canvas, *settings);
  return canvas;
}

}  // namespace lorvane
