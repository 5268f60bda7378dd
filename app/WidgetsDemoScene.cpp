/*
 * Lays out a header, a carousel of tours, a start button with confetti and a row of avatars on one
 * canvas, and connects them through callbacks. Turning a page rewrites the header's label, the
 * start button announces the page the carousel stands on, and a tap in the picker moves the
 * selection and changes the header's avatar. The callbacks run long after the build, so they reach
 * the widgets through Ref handles that are checked before use. The toast banner they write to is
 * built last.
 */
#include "app/WidgetsDemoScene.h"

#include <string>
#include <vector>

#include "engine/fx/ParticleEmitter.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "game/core/HorizontalScrollSnapExt.h"
#include "game/core/ToastMessageGlobal.h"
#include "game/core/ToggleButton.h"
#include "game/ui/UserAvatar.h"
#include "game/scene/CarouselBuilder.h"
#include "game/scene/ConfettiBuilder.h"
#include "game/scene/SceneWidgets.h"
#include "game/scene/ToastBuilder.h"
#include "game/scene/ToggleButtonBuilder.h"
#include "game/scene/UserAvatarBuilder.h"

using engine::Color;
using engine::GameObject;
using engine::Ref;

namespace lorvane {
namespace {

// Built on the first call and kept for the rest of the program, so the reference stays valid. The
// carousel and the start button read the same list, which keeps page numbers and titles in step.
// The page label's "of 5" is written out by hand and must change with the number of entries.
const std::vector<CarouselBuilder::Page>& Tours() {
  static const std::vector<CarouselBuilder::Page> tours = {
      {"Coastline", "Levels 1 - 24", "Backgrounds/11", Color::FromRgb(0x3FA7D6)},
      {"Old Harbour", "Levels 25 - 48", "Backgrounds/12", Color::FromRgb(0x45B27A)},
      {"Sunset Hills", "Levels 49 - 72", "Backgrounds/13", Color::FromRgb(0xE9787A)},
      {"Night Market", "Levels 73 - 96", "Backgrounds/100000", Color::FromRgb(0xB38CE6)},
      {"Snow Valley", "Levels 97 - 120", "Backgrounds/200000", Color::FromRgb(0xF2A541)},
  };
  return tours;
}

}  // namespace

GameObject* BuildWidgetsDemoScene() {
  engine::RenderContext::SetClearColor(Color::FromRgb(0x5B4BC4));
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasScaler>();

  GameObject* background = SceneWidgets::Stretched("Background", canvas);
  auto* sky = background->AddComponent<engine::Shape>();
  sky->SetGradient(Color::FromRgb(0xF29CB7), Color::FromRgb(0x5B4BC4), 90.0f);
  // The sky fills the canvas behind the widgets and takes no taps.
  sky->SetRaycastTarget(false);

  // Header: the player's avatar, the title and the sound switch.
  GameObject* header = SceneWidgets::FromTop("Header", canvas, 70.0f, {1000.0f, 170.0f});
  UserAvatar* player = UserAvatarBuilder::Build(*header, "PlayerAvatar", {-415.0f, 0.0f}, 150.0f);
  // The same id that is selected in the picker below, so header and picker agree from the start.
  player->Initialize(7);
  player->Select();
  GameObject* titleBox = SceneWidgets::Centered("Title", header, {0.0f, 22.0f}, {560.0f, 100.0f});
  SceneWidgets::Label(titleBox, "World Tour", 80.0f, Color::white, true);
  GameObject* pageBox = SceneWidgets::Centered("PageLabel", header, {0.0f, -52.0f}, {560.0f, 60.0f});
  // The text for the first page; later ones are written by the page event.
  engine::Text* pageLabel = SceneWidgets::Label(pageBox, "Tour 1 of 5", 42.0f, Color(1, 1, 1, 0.85f));
  ToggleButton* sound = ToggleButtonBuilder::Build(*header, "SoundSwitch", {410.0f, 0.0f});
  // Set before the listener is added further down, so the starting value shows no toast.
  sound->SetValue(true);

  HorizontalScrollSnapExt* carousel = CarouselBuilder::Build(*canvas, 262.0f, 930.0f, Tours());
  Ref<engine::Text> pageRef(pageLabel);
  // Pages count from 0, so page 2 reads "Tour 3 of 5". When the label no longer exists, the event
  // is ignored.
  carousel->onSelectionPageChangedEvent.Add([pageRef](int page) {
    if (engine::Text* t = pageRef.Get()) t->SetText("Tour " + std::to_string(page + 1) + " of 5");
  });

  engine::Button* start = SceneWidgets::PillButton("StartButton", canvas, 1290.0f, "Start tour",
                                                   Color::FromRgb(0xF2A541), Color::FromRgb(0xFFC96B));
  engine::ParticleEmitter* confetti = ConfettiBuilder::Build(*canvas, {0.0f, -300.0f});

  Ref<HorizontalScrollSnapExt> carouselRef(carousel);
  Ref<engine::ParticleEmitter> confettiRef(confetti);
  start->onClick().Add([carouselRef, confettiRef] {
    // Falls back to the first tour when the carousel is gone. The page is used as an index into
    // Tours(), so page 3 announces "Night Market unlocked!".
    const int page = carouselRef ? carouselRef->CurrentPage() : 0;
    ToastMessageGlobal::Show(Tours()[static_cast<std::size_t>(page)].title + " unlocked!", 2.0f);
    if (engine::ParticleEmitter* c = confettiRef.Get()) c->Play();
  });
  sound->AddValueListener([](bool on) { ToastMessageGlobal::Show(on ? "Sound on" : "Sound off", 1.2f); });

  // The avatar picker: a tap selects the avatar and puts it in the header.
  GameObject* pickerTitle = SceneWidgets::FromTop("PickerTitle", canvas, 1485.0f, {900.0f, 70.0f});
  SceneWidgets::Label(pickerTitle, "Pick your avatar", 46.0f, Color::white, true);
  GameObject* picker = SceneWidgets::FromTop("AvatarPicker", canvas, 1555.0f, {900.0f, 150.0f});
  // Shared by the five callbacks and kept alive by them after this function returns. Each callback
  // is made before the list is full, but because they share one list, a later tap sees all five
  // avatars.
  auto avatars = std::make_shared<std::vector<Ref<UserAvatar>>>();
  Ref<UserAvatar> playerRef(player);
  const int ids[] = {3, 7, 12, 18, 25};
  for (int i = 0; i < 5; ++i) {
    // Spaced evenly around the middle: i from 0 to 4 gives x = -340, -170, 0, 170 and 340. With a
    // size of 136, neighbours are 34 apart.
    UserAvatar* a = UserAvatarBuilder::Build(*picker, "Avatar" + std::to_string(ids[i]),
                                             {170.0f * (static_cast<float>(i) - 2.0f), 0.0f}, 136.0f);
    avatars->emplace_back(a);
    // Every avatar is deselected first, the tapped one included, and only then is the tapped one
    // selected; the other way round, nothing would stay selected.
    a->Initialize(ids[i], [avatars, playerRef](UserAvatar& chosen) {
      for (auto& other : *avatars) {
        if (UserAvatar* o = other.Get()) o->Deselect();
      }
      chosen.Select();
      // Initialises the header's avatar again with the picked id, so it shows the same picture.
      if (UserAvatar* p = playerRef.Get()) p->Initialize(chosen.AvatarId);
    });
    if (ids[i] == 7) a->Select();
  }
  // Last, so the banner is drawn over everything.
  ToastBuilder::Build(*canvas, 56.0f);
  return canvas;
}

}  // namespace lorvane
