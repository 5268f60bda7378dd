/*
 * Builds the lucky wheel popup: a turning face of slices inside a still rim with lamps and a
 * pointer, plus a ribbon and a spin panel that come out from behind it. Slices, spokes and lamps
 * are all measured clockwise from the top, where the pointer stands, and must keep to that rule to
 * stay aligned. Ribbon and panel are made before the wheel, because later siblings draw in front
 * and the wheel has to hide them. The view is added early and its fields are filled as the parts
 * appear.
 */
#include "game/scene/economy/LuckyWheelPopupBuilder.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/render/Color.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/economy/LuckyWheelPopupView.h"
#include "game/localisation/LocalisedText.h"
#include "game/scene/SceneShapes.h"
#include "game/scene/SceneWidgets.h"
#include "game/scene/economy/DiscSprite.h"
#include "game/scene/economy/EconomyPopupParts.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// Diameter of the turning face. The rim, lamps, pointer and slide targets are derived from it, but
// the hub's size and the coins' distance of 205 are fixed and need their own change.
constexpr float kWheelSize = 820.f;
constexpr int kSlices = 12;
constexpr int kLamps = 18;

using EconomyPopupParts::Box;
using EconomyPopupParts::Caption;

engine::Image* Disc(GameObject* object, Color color) {
  auto* image = object->AddComponent<engine::Image>();
  image->SetSprite(DiscSprite::Get());
  image->SetColor(color);
  image->SetRaycastTarget(false);
  return image;
}

engine::Shape* Circle(GameObject* object, Color inner, Color outer) {
  auto* shape = object->AddComponent<engine::Shape>();
  shape->SetKind(engine::Shape::Kind::Circle);
  shape->SetGradient(outer, inner, 90.f);
  // Off by default; the rim turns touches on again through the returned shape.
  shape->SetRaycastTarget(false);
  return shape;
}

// A point `radius` from the wheel's centre, `clockwise` degrees round from its top.
Vector2 OnWheel(float radius, float clockwise) {
  const float a = clockwise * std::numbers::pi_v<float> / 180.f;
  // Sine gives x and cosine gives y, so 0 degrees points up and angles grow clockwise: 90 degrees
  // gives (radius, 0).
  return {radius * std::sin(a), radius * std::cos(a)};
}

// Slice N (1 to 12): a twelfth of the disc from (N - 1) x 30 to N x 30 degrees clockwise from the
// top, its gold label along the slice's middle and a coin picture nearer the hub.
void BuildSlice(GameObject* wheel, int n) {
  static const Color colors[] = {Color::FromRgb(0xFF6B6B), Color::FromRgb(0xFFC145), Color::FromRgb(0x4DB6F0),
                                 Color::FromRgb(0x7BD389), Color::FromRgb(0xB388EB), Color::FromRgb(0xFF9F5A)};
  GameObject* slice = Box("Reward_" + std::to_string(n), wheel, {0, 0}, {kWheelSize, kWheelSize});
  GameObject* wedge = SceneShapes::Stretched("Wedge", slice);
  // Six colours go round twice: slices 1 and 7 share the first one, and slice 12 takes the sixth,
  // so neighbours differ even where 12 meets 1.
  engine::Image* fill = Disc(wedge, colors[(n - 1) % 6]);
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Radial360);
  fill->SetFillOrigin(engine::Image::Origin360::Top);
  fill->SetFillClockwise(true);
  fill->SetFillAmount(1.f / kSlices);
  // The fill starts at the top, so the wedge itself is turned to where its slice begins. Negative
  // angles turn clockwise: slice 3 is turned by -60 and covers 60 to 90 degrees.
  wedge->transform().SetLocalRotation(-(360.f / kSlices) * static_cast<float>(n - 1));

  // The middle is 15 degrees for slice 1 and 345 for slice 12.
  const float middle = (360.f / kSlices) * (static_cast<float>(n) - 0.5f);
  // The label turns about the hub: its rectangle starts at the centre and runs out to the rim.
  GameObject* label = Box("Label", slice, {0, 0}, {170, kWheelSize / 2 - 34});
  // The pivot at the bottom edge and the position at zero put the label's foot on the hub, so the
  // rotation below swings it like a clock hand. Aligned to the top, the amount sits near the far
  // end, 376 out.
  label->transform().SetPivot({0.5f, 0.f});
  label->transform().SetAnchoredPosition({0, 0});
  engine::Text* amount = Caption(label, 62, Color::white);
  amount->SetAlignment(engine::TextAnchor::UpperCenter);
  amount->SetText("0");
  label->transform().SetLocalRotation(-middle);

  // Placed on the slice's middle line, then turned by the same angle so that its foot faces the
  // hub. For slice 3, at 75 degrees, that is about (198, 53).
  GameObject* icon = Box("Icon", slice, OnWheel(205, middle), {86, 86});
  SceneShapes::Picture(icon, "UI/Icons/Gold", Color::white, true)->SetRaycastTarget(false);
  icon->transform().SetLocalRotation(-middle);
}

void BuildLamps(GameObject* rim, LuckyWheelPopupView& view) {
  for (int i = 0; i < kLamps; ++i) {
    // The lamps stand 20 degrees apart at radius 444. They are the rim's children and draw before
    // RimInner, so they have to stay outside its radius of 424; being 40 wide, they begin just
    // there.
    GameObject* lamp = Box("Lamp_" + std::to_string(i + 1), rim, OnWheel(kWheelSize / 2 + 34, 360.f / kLamps * i), {40, 40});
    Disc(lamp, Color::FromRgb(0x8A5A1E));
    // The negative inset makes the light slightly larger than the dark lamp beneath, so a lit lamp
    // covers it fully.
    GameObject* on = SceneShapes::Stretched("On", lamp, -4);
    engine::Image* light = Disc(on, Color::FromRgb(0xFFF4B0));
    // Serves as a switch that shows or hides the light. It is not interactable, so a touch cannot
    // flip it, and the first state is set without raising a change event.
    auto* toggle = lamp->AddComponent<engine::Toggle>();
    toggle->SetGraphic(light);
    toggle->SetInteractable(false);
    toggle->SetIsOnWithoutNotify(false);
    view.peripheralLamps.emplace_back(toggle);
  }
}

GameObject* BuildWheel(GameObject* content, LuckyWheelPopupView& view) {
  GameObject* holder = Box("WheelHolder", content, {0, 40}, {kWheelSize + 140, kWheelSize + 140});
  GameObject* rim = SceneShapes::Stretched("Rim", holder);
  // The rim takes the touches on the wheel, so they never reach the backdrop, which closes.
  Circle(rim, Color::FromRgb(0xE0A43A), Color::FromRgb(0xA8651C))->SetRaycastTarget(true);
  GameObject* inner = SceneShapes::Stretched("RimInner", holder, 56);
  Circle(inner, Color::FromRgb(0x6B3A12), Color::FromRgb(0x4A2508));
  BuildLamps(rim, view);

  // The view gets this object to turn. Slices and spokes are its children and go round with it,
  // while rim, hub and pointer belong to the holder and stay still.
  GameObject* wheel = Box("Wheel", holder, {0, 0}, {kWheelSize, kWheelSize});
  for (int n = 1; n <= kSlices; ++n) BuildSlice(wheel, n);
  // Thin spokes between the slices.
  for (int n = 0; n < kSlices; ++n) {
    GameObject* spoke = Box("Spoke", wheel, {0, 0}, {6, kWheelSize / 2});
    spoke->transform().SetPivot({0.5f, 0.f});
    spoke->transform().SetAnchoredPosition({0, 0});
    SceneWidgets::Panel(spoke, Color(1, 1, 1, 0.65f), 3)->SetRaycastTarget(false);
    // Steps of 30 degrees from the top fall on the slices' edges; made after the slices, the
    // spokes cover the seams.
    spoke->transform().SetLocalRotation(-(360.f / kSlices) * static_cast<float>(n));
  }
  view.wheelTransform = &wheel->transform();

  GameObject* hub = Box("Hub", holder, {0, 0}, {170, 170});
  Circle(hub, Color::FromRgb(0xFFE08A), Color::FromRgb(0xD9891F));
  GameObject* star = Box("Star", hub, {0, 0}, {110, 110});
  SceneShapes::Picture(star, "UI/Icons/Gold", Color::white, true)->SetRaycastTarget(false);

  // The pointer stands at the top, at the angle 0, pointing into the wheel.
  GameObject* pointer = Box("Pointer", holder, {0, kWheelSize / 2 + 8}, {92, 92});
  // Turned by 45 degrees, the square becomes a diamond whose lower corner reaches about 57 past
  // the edge of the face, a little less for its rounding.
  pointer->transform().SetLocalRotation(45.f);
  auto* arrow = pointer->AddComponent<engine::Shape>();
  arrow->SetCornerRadius(14);
  arrow->SetGradient(Color::FromRgb(0xC0392B), Color::FromRgb(0xFF5E57), 90.f);
  arrow->SetRaycastTarget(false);
  return holder;
}

}  // namespace

LuckyWheelPopupView* LuckyWheelPopupBuilder::Build(GameObject* popupLayer) {
  GameObject* root = SceneShapes::Stretched("LuckyWheelPopupView", popupLayer);
  root->SetActive(false);
  auto* view = root->AddComponent<LuckyWheelPopupView>();

  // The backdrop: a tap on it closes the wheel too.
  engine::Shape* shade = EconomyPopupParts::Backdrop(root);
  auto* backdropButton = shade->gameObject().AddComponent<engine::Button>();
  // No tint on a press: the shade's colour is left to the view, which receives it for fading.
  backdropButton->SetTransition(engine::Selectable::Transition::None);
  view->shade = shade;
  view->closeButton2 = backdropButton;

  GameObject* target = Box("ContentTarget", root, {0, 0}, {10, 10});
  view->contentTarget = &target->transform();
  // Laid out for the 0.9 scale the entry ends at.
  GameObject* content = Box("Content", root, {0, 0}, {1080, 1700});
  view->content = &content->transform();

  // The ribbon and the spin panel start hidden behind the wheel and slide out of it.
  GameObject* topTarget = Box("TopTarget", content, {0, 40 + kWheelSize / 2 + 150}, {10, 10});
  // The ribbon travels from y 40 to 600 and the panel from -60 to -660. There the panel's upper
  // edge is at -495, clear of the wheel holder's lower edge at -440.
  GameObject* bottomTarget = Box("BottomTarget", content, {0, -(kWheelSize / 2 + 250)}, {10, 10});
  GameObject* bottomStart = Box("BottomStart", content, {0, -60}, {10, 10});
  view->topTarget = &topTarget->transform();
  view->bottomTarget = &bottomTarget->transform();
  view->bottomStart = &bottomStart->transform();

  GameObject* top = Box("Top", content, {0, 40}, {760, 170});
  SceneWidgets::Card(top, Color::FromRgb(0xFF5E7A), 85, 10, 0.3f);
  GameObject* title = SceneShapes::Stretched("Title", top);
  Caption(title, 78, Color::white)->SetText("Lucky Wheel");
  title->AddComponent<LocalisedText>()->textNames = TextNames::SpinnerRibbonText;
  view->top = &top->transform();

  // Starts at the same -60 as BottomStart, which the view receives as the panel's starting place;
  // the two have to change together.
  GameObject* bottom = Box("Bottom", content, {0, -60}, {760, 330});
  SceneWidgets::Card(bottom, Color::FromRgb(0xFFF8EC), 60, 12, 0.3f);
  engine::Button* spin = SceneWidgets::PillButton("SpinButton", bottom, 34, "", Color::FromRgb(0x27AE60),
                                                  Color::FromRgb(0x6FDC8C), {520, 150});
  if (GameObject* label = spin->gameObject().Find("Face/Label")) {
    // Makes room for the video mark, which covers x -196 to -104.
    label->transform().SetAnchoredPosition({44, 0});
    label->AddComponent<LocalisedText>()->textNames = TextNames::SpinnerButtonText;
  }
  // The video mark: every spin is paid for by a rewarded video.
  GameObject* camera = EconomyPopupParts::VideoMark(&spin->gameObject(), {-150, 0}, Color::FromRgb(0x27AE60));
  view->spinButton = spin;
  view->cameraIcon = camera;

  GameObject* marks = Box("SpinCount", bottom, {0, -100}, {520, 50});
  for (int i = 0; i < 6; ++i) {
    GameObject* slot = Box("Slot_" + std::to_string(i + 1), marks, {-200.f + 80.f * i, 0}, {44, 44});
    Disc(slot, Color::FromRgb(0xE3D5C0));
    GameObject* mark = SceneShapes::Stretched("Mark", slot, 5);
    // The view gets the bright mark and not the slot, so hiding a mark leaves the pale slot
    // visible. The list runs from left to right, from x -200 to 200.
    view->spinCountIndicatorsImages.emplace_back(Disc(mark, Color::FromRgb(0xFFB627)));
  }
  GameObject* timer = Box("Timer", bottom, {0, -100}, {520, 70});
  engine::Text* timerText = EconomyPopupParts::TimerPill(timer, 70, 48);
  // The countdown lies on the same spot as the spin marks, so it starts hidden and the two are
  // meant to take turns.
  timer->SetActive(false);
  view->timer = timer;
  view->timerText = timerText;
  view->bottom = &bottom->transform();

  BuildWheel(content, *view);
  // Level with the ribbon's final place at y 600. Its left edge at 385 just clears the ribbon's
  // right edge at 380.
  view->closeButton = EconomyPopupParts::CloseButton(content, {440, 40 + kWheelSize / 2 + 150});

  // Each key holds time, value and the slopes in and out. The curve starts steeply, reaches 0.93
  // at 0.55 of the time and spends the rest easing into 1 with a slope of zero.
  view->animationCurve = engine::AnimationCurve(
      {{0.f, 0.f, 0.f, 3.2f}, {0.55f, 0.93f, 0.45f, 0.45f}, {1.f, 1.f, 0.f, 0.f}});
  return view;
}
