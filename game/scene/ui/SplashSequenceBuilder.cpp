/*
 * Creates the objects of the new-location sequence and collects pointers to them in one
 * SequenceLayer, which SplashView receives at the end. The shade goes into the background layer
 * and the rest into an overlay on the canvas. Creation order matters inside the overlay, because
 * later siblings are drawn over earlier ones.
 */
#include "game/scene/ui/SplashSequenceBuilder.h"

#include <exception>

#include "engine/render/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Shape.h"
#include "game/localisation/TextLocalisation.h"
#include "game/scene/SceneShapes.h"
#include "game/ui/FlashText.h"
#include "game/ui/SplashView.h"

using engine::Color;
using engine::GameObject;

namespace {
// A failed text lookup must not stop the scene from being built, so the button falls back to the
// English word.
std::string PlayText() {
  try {
    return TextLocalisation::Text(TextNames::PlayText, true);
  } catch (const std::exception&) {
    return "PLAY";
  }
}
}  // namespace

void SplashSequenceBuilder::Build(GameObject& canvas, GameObject& background, GameObject& screens, int index) {
  SplashView::SequenceLayer layer;
  // Without a "Picture" object `panned` keeps its default and the rest is still built.
  if (GameObject* picture = background.Find("Picture")) layer.panned = &picture->transform();

  GameObject* shadeObject = SceneShapes::Stretched("Shade", &background);
  auto* shade = shadeObject->AddComponent<engine::Shape>();
  shade->SetColor(Color::black.WithAlpha(0.f));
  shade->SetRaycastTarget(false);
  layer.shade = shade;
  layer.screens = screens.GetComponent<engine::CanvasGroup>();
  // A group already on the screens is reused, so their fading stays under one component.
  if (!layer.screens) layer.screens = screens.AddComponent<engine::CanvasGroup>();

  GameObject* overlay = SceneShapes::Stretched("SplashSequence", &canvas);
  overlay->SetSiblingIndex(index);
  layer.flashParent = overlay;
  layer.titlePosition = &SceneShapes::Box("TitlePosition", overlay, {0.5f, 0.5f}, {0, 330}, {10, 10})->transform();
  layer.textPosition = &SceneShapes::Box("TextPosition", overlay, {0.5f, 0.5f}, {0, 130}, {10, 10})->transform();

  // The names: large white captions with a soft dark plate behind them for legibility on any picture.
  GameObject* flash = SceneShapes::Box("FlashText", overlay, {0.5f, 0.5f}, {0, 0}, {960, 200});
  auto* text = SceneShapes::Label("Label", flash, "", 68, Color::white, true);
  text->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
  text->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
  text->SetColor(Color::white.WithAlpha(0.f));
  auto* flashText = flash->AddComponent<FlashText>();
  flashText->text = text;
  // The template stays switched off, and its label is fully transparent as well, so a copy has to
  // be activated and faded in to be seen.
  flash->SetActive(false);
  layer.flashTextTemplate = flashText;

  // Created before the Play button so that Play lies above it and gets its own taps.
  GameObject* catcher = SceneShapes::Stretched("ButtonSplash", overlay);
  auto* catcherFace = catcher->AddComponent<engine::Shape>();
  catcherFace->SetColor(Color::white.WithAlpha(0.f));
  auto* splashButton = catcher->AddComponent<engine::Button>();
  splashButton->SetTargetGraphic(catcherFace);
  layer.buttonSplash = splashButton;

  GameObject* play = SceneShapes::Box("ButtonPlay", overlay, {0.5f, 0.f}, {0, 420}, {620, 190});
  layer.buttonPlayCanvas = play->AddComponent<engine::CanvasGroup>();
  engine::Graphic* face = SceneShapes::Picture(play, "UI/Sprites/ButtonGreen", Color::white, false);
  SceneShapes::Label("Label", play, PlayText(), 84, Color::white, true);
  auto* playButton = play->AddComponent<engine::Button>();
  playButton->SetTargetGraphic(face);
  layer.buttonPlay = playButton;

  // Handed over last, when the fields above have been filled.
  SplashView::SetSequenceLayer(layer);
}
