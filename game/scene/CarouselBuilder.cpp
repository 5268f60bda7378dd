/*
 * Assembles the carousel in code: a masked, sideways-scrolling view, a container holding one slot
 * per page, and a snap component that is handed the dots. The card layout comes from a few shared
 * sizes, with the texts placed below the picture height. BuildPage returns its slot without a
 * parent, so whoever calls it must attach it, as Build does.
 */
#include "game/scene/CarouselBuilder.h"

#include "engine/core/Resources.h"
#include "engine/ui/FilledCircle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/HorizontalScrollSnapExt.h"
#include "game/scene/SceneWidgets.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Vector2 kCardSize{780.0f, 900.0f};
constexpr float kPictureHeight = 560.0f;

// Centres the row by giving dot i the offset 60 * (i - (count - 1) / 2): three dots sit at -60, 0
// and 60, four at -90, -30, 30 and 90. Dividing by 2.0f keeps the half step that an even count
// needs.
void AddDots(GameObject& parent, float top, int count, HorizontalScrollSnapExt& snap) {
  GameObject* row = SceneWidgets::FromTop("Pagination", &parent, top, {60.0f * static_cast<float>(count), 40.0f});
  for (int i = 0; i < count; ++i) {
    GameObject* dot = SceneWidgets::Centered("Dot" + std::to_string(i), row,
                                             {60.0f * (static_cast<float>(i) - (count - 1) / 2.0f), 0.0f}, {40, 40});
    auto* back = dot->AddComponent<engine::FilledCircle>();
    back->SetColor(engine::Color(1, 1, 1, 0.45f));
    back->SetRadius(11.0f);
    back->SetRaycastTarget(false);
    GameObject* on = SceneWidgets::Stretched("On", dot);
    auto* mark = on->AddComponent<engine::FilledCircle>();
    mark->SetColor(engine::Color::white);
    mark->SetRadius(17.0f);
    mark->SetRaycastTarget(false);
    auto* toggle = dot->AddComponent<engine::Toggle>();
    // The larger white mark is the toggle's graphic, so it shows only on the current page's dot,
    // while the faint one behind it stays.
    toggle->SetGraphic(mark);
    // Set without notifying, so building the dots does not set off a page change.
    toggle->SetIsOnWithoutNotify(i == 0);
  }
  snap.pagination = row;
}

}  // namespace

GameObject* CarouselBuilder::BuildPage(const Page& page) {
  GameObject* slot = GameObject::Create("Page " + page.title);
  GameObject* card = SceneWidgets::Centered("Card", slot, {0.0f, 0.0f}, kCardSize);
  SceneWidgets::Card(card, SceneWidgets::Palette::Card(), 56.0f, 14.0f, 0.30f);

  // The picture: the middle band of a portrait background, under a rounded frame.
  GameObject* frame = SceneWidgets::FromTop("PictureFrame", card, 28.0f, {kCardSize.x - 56.0f, kPictureHeight});
  SceneWidgets::Panel(frame, page.accent, 40.0f);
  GameObject* pictureObject = SceneWidgets::Stretched("Picture", frame, 10.0f);
  auto* picture = pictureObject->AddComponent<engine::RawImage>();
  picture->SetTexture(engine::Resources::LoadTexture(page.picture));
  // Keeps the picture undistorted. Its area is 704 by 540: the card less 56 for the frame and 10
  // on each side. For a 1080 by 1920 texture band is about 2.32 and v about 0.43, so the full
  // width is shown from about 0.28 to 0.72 of the height. The 76 and 20 must follow any change to
  // the frame or its inset.
  const float band = (kCardSize.x - 76.0f) / (kPictureHeight - 20.0f) * 1920.0f / 1080.0f;  // width/height in uv
  const float v = 1.0f / band;
  picture->SetUvRect(engine::RectF{0.0f, 0.5f - v / 2, 1.0f, v});
  picture->SetRaycastTarget(false);

  // The rows below follow the picture height: title from 620, subtitle from 730, chip from 810 to
  // 874, all within the card's 900.
  GameObject* title = SceneWidgets::FromTop("Title", card, kPictureHeight + 60.0f, {kCardSize.x - 80.0f, 110.0f});
  SceneWidgets::Label(title, page.title, 84.0f, SceneWidgets::Palette::Ink(), true);
  GameObject* line = SceneWidgets::FromTop("Subtitle", card, kPictureHeight + 170.0f, {kCardSize.x - 80.0f, 70.0f});
  SceneWidgets::Label(line, page.subtitle, 46.0f, SceneWidgets::Palette::Muted());
  GameObject* chip = SceneWidgets::FromTop("Chip", card, kPictureHeight + 250.0f, {260.0f, 64.0f});
  SceneWidgets::Panel(chip, page.accent, 32.0f);
  GameObject* chipText = SceneWidgets::Stretched("Text", chip);
  SceneWidgets::Label(chipText, "Tour", 38.0f, engine::Color::white, true);
  return slot;
}

HorizontalScrollSnapExt* CarouselBuilder::Build(GameObject& parent, float top, float height,
                                                const std::vector<Page>& pages) {
  GameObject* view = GameObject::Create("Carousel", &parent);
  engine::RectTransform& rt = view->transform();
  // Anchored to both upper corners, so a width delta of 0 means the parent's full width; y points
  // up, hence the minus.
  rt.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  rt.SetPivot({0.5f, 1.0f});
  rt.SetAnchoredPosition({0.0f, -top});
  rt.SetSizeDelta({0.0f, height});
  // A transparent surface that takes the drags.
  view->AddComponent<engine::Image>()->SetColor(engine::Color(1, 1, 1, 0));
  view->AddComponent<engine::RectMask2D>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->SetVertical(false);
  scroll->SetDecelerationRate(0.135f);

  GameObject* container = SceneWidgets::Stretched("Pages", view);
  scroll->SetContent(&container->transform());
  for (const Page& page : pages) BuildPage(page)->SetParent(container, false);

  auto* snap = view->AddComponent<HorizontalScrollSnapExt>();
  snap->pageStep = 1.0f;
  snap->transitionSpeed = 9.0f;
  // The dots hang on the parent, not on the view, whose mask would cut them off below its edge.
  AddDots(parent, top + height + 4.0f, static_cast<int>(pages.size()), *snap);
  return snap;
}
