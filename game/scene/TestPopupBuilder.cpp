/*
 * Assembles the test popup under the popups root: a full-size backdrop, a card with its contents,
 * and a close button wired to the view. The view component sits on the popup's root object, which
 * is switched off once everything is in place.
 */
#include "game/scene/TestPopupBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Shape.h"
#include "game/scene/SceneWidgets.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

TestPopupView* TestPopupBuilder::Build(GameObject& popupsRoot) {
  GameObject* popup = SceneWidgets::Stretched("TestPopupView", &popupsRoot);
  SceneWidgets::Panel(popup, SceneWidgets::Palette::Backdrop(), 0);
  auto* view = popup->AddComponent<TestPopupView>();

  GameObject* content = SceneWidgets::Centered("Content", popup, Vector2{0, 40}, Vector2{880, 760});
  SceneWidgets::Card(content, SceneWidgets::Palette::Card(), 76, 20, 0.25f);

  // A negative top lifts the ribbon over the card's edge: 56 of its 140 units stick out above and
  // 84 overlap the card.
  GameObject* ribbon = SceneWidgets::FromTop("Ribbon", content, -56, Vector2{620, 140});
  SceneWidgets::GradientPanel(ribbon, Color::FromRgb(0xF08A7E), Color::FromRgb(0xF9B8A0), 70);
  SceneWidgets::Label(SceneWidgets::Stretched("Title", ribbon), "Nice work!", 70, Color::white, true);

  SceneWidgets::Label(SceneWidgets::FromTop("Message", content, 170, Vector2{760, 200}),
                      "A popup on top of the screen.\nPress Escape or Close.", 48, SceneWidgets::Palette::Ink());

  GameObject* stars = SceneWidgets::FromTop("Stars", content, 370, Vector2{600, 120});
  SceneWidgets::Label(stars, "★ ★ ★", 100, Color::FromRgb(0xF6C453), true);

  // The button spans 560 to 710 below the card's top, leaving 50 units free at the bottom of the
  // 760 high card.
  engine::Button* close = SceneWidgets::PillButton("ButtonClose", content, 560, "Close", Color::FromRgb(0x45B27A),
                                                   Color::FromRgb(0x8CD9A8), Vector2{560, 150});
  // The handler keeps a Ref instead of the raw pointer and tests it on each click, so a click
  // after the view is gone does nothing.
  const engine::Ref<TestPopupView> ref(view);
  close->onClick().Add([ref] {
    if (TestPopupView* p = ref.Get()) p->ClosePopup();
  });

  popup->SetActive(false);
  return view;
}
