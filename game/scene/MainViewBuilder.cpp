/*
 * Builds the main screen with its title, level badge and play button, and returns the MainView
 * holding the level text and the button. What the button does is not attached here; the view is
 * only given the pointer. The captions are looked up once, during the build.
 */
#include "game/scene/MainViewBuilder.h"

#include <exception>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Shape.h"
#include "game/core/GameScreen.h"
#include "game/localisation/TextLocalisation.h"
#include "game/scene/SceneShapes.h"

using engine::Color;
using engine::Vector2;

namespace {
// The text in the current language; the English words while no texts are installed.
std::string TextOr(TextNames name, const char* fallback) {
  // A failed lookup must not stop the screen from being built, so any standard exception gives the
  // fallback. The result is a plain string: a label made from it does not follow a later change of
  // language by itself.
  try {
    return TextLocalisation::Text(name);
  } catch (const std::exception&) {
    return fallback;
  }
}
}  // namespace

MainView* MainViewBuilder::Build(engine::GameObject* screensRoot) {
  engine::GameObject* root = SceneShapes::Stretched("MainView", screensRoot);
  // Wired while switched off; the navigator then shows and hides it through its transitions.
  root->SetActive(false);
  root->AddComponent<GameScreen>();
  auto* view = root->AddComponent<MainView>();

  engine::GameObject* title = SceneShapes::Box("Title", root, Vector2{0.5f, 1.f}, Vector2{0, -420}, Vector2{1000, 200});
  SceneShapes::Label("Label", title, "Lorvane", 150, Color::white, true);

  engine::GameObject* badge = SceneShapes::Box("LevelBadge", root, Vector2{0.5f, 0.5f}, Vector2{0, 60}, Vector2{360, 360});
  auto* disc = badge->AddComponent<engine::Shape>();
  disc->SetKind(engine::Shape::Kind::Circle);
  disc->SetColor(Color::white.WithAlpha(0.22f));
  // The badge is decoration, so it lets touches pass through.
  disc->SetRaycastTarget(false);
  engine::GameObject* caption = SceneShapes::Box("Caption", badge, Vector2{0.5f, 0.5f}, Vector2{0, 80}, Vector2{340, 80});
  SceneShapes::Label("Label", caption, TextOr(TextNames::LevelText, "Level"), 56, Color::white);
  engine::GameObject* number = SceneShapes::Box("Level", badge, Vector2{0.5f, 0.5f}, Vector2{0, -40}, Vector2{340, 220});
  // The "1" is only a starting value; the view keeps the label so that the number can be replaced.
  view->levelText = SceneShapes::Label("Label", number, "1", 140, Color::white, true);

  engine::GameObject* play = SceneShapes::Box("PlayButton", root, Vector2{0.5f, 0.f}, Vector2{0, 420}, Vector2{620, 190});
  engine::Graphic* face = SceneShapes::Picture(play, "UI/Sprites/ButtonGreen", Color::white, false);
  auto* button = play->AddComponent<engine::Button>();
  // The button's picture is also its target graphic, so the press feedback shows on the visible
  // face.
  button->SetTargetGraphic(face);
  SceneShapes::Label("Label", play, TextOr(TextNames::PlayText, "Play"), 84, Color::white, true);
  view->playButton = button;
  // Switched on only after the level text and the button are set, so the view never becomes active
  // with empty fields.
  root->SetActive(true);
  return view;
}
