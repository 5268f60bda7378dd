/*
 * Builds the main screen and the gameplay screen from the same ScreenObject base, then attaches
 * each screen's view and wires its parts. Pill makes the buttons and Manager the switched-off
 * helpers of the gameplay screen. Build returns the two views and the lucky wheel button, which no
 * view here holds, so the caller has to pass it on.
 */
#include "game/scene/GameScreensBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameScreen.h"
#include "game/gameplay/GameplayView.h"
#include "game/gameplay/IncenseManager.h"
#include "game/gameplay/managers/GameplayActionsManager.h"
#include "game/gameplay/ui/SelectedWordView.h"
#include "game/localisation/LocalisedText.h"
#include "game/scene/SceneParts.h"
#include "game/tracking/TrackingManager.h"
#include "game/ui/MainView.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

const Color kInk = Color::FromRgb(0x3D3A5C);

// A screen object: full size and active (the navigator hides and shows it through its canvas group),
// fading in and out; hidden from the start so it never flashes over the loading screen.
GameObject* ScreenObject(const char* name, GameObject& root) {
  GameObject* o = SceneParts::Fill(name, &root);
  // The canvas group goes on first because showing and hiding work through it, and SetVisibility
  // is called before this function returns.
  o->AddComponent<engine::CanvasGroup>();
  auto* screen = o->AddComponent<GameScreen>();
  // Loops over pointers, so the values land in the screen's own two transitions; copies would
  // leave both unchanged.
  for (GameScreen::TransitionInfo* info : {&screen->showTransition, &screen->hideTransition}) {
    info->animate = true;
    info->animationType = GameScreen::TransitionInfo::Type::Fade;
    info->animationDuration = 0.3f;
    info->animationStyle = UIAnimation::Style::EaseOut;
  }
  screen->SetVisibility(false);
  return o;
}

// Shape and caption scale with the height: the play button, 190 high, gets a corner radius of 95
// and a font size of 79.8, the 120 high wheel button 60 and 50.4. The caption is an initial text,
// and the LocalisedText beside it carries the key for the running language.
engine::Button* Pill(const char* name, GameObject* parent, float top, Vector2 size, Color bottom, Color topColor,
                     const char* caption, TextNames text) {
  GameObject* o = SceneParts::Top(name, parent, top, size);
  auto* face = SceneParts::Gradient(o, bottom, topColor, size.y / 2, true);
  auto* button = o->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  GameObject* label = SceneParts::Fill("Label", o);
  SceneParts::Label(label, caption, size.y * 0.42f, Color::white, engine::TextAnchor::MiddleCenter, true);
  label->AddComponent<LocalisedText>()->textNames = text;
  return button;
}

// Switches the object off before adding the component, so a manager doesn't begin work while the
// gameplay view is still being wired.
template <class T>
T* Manager(const char* name, GameObject* parent) {
  GameObject* object = GameObject::Create(name, parent);
  object->SetActive(false);
  return object->AddComponent<T>();
}

}  // namespace

GameScreensBuilder::Built GameScreensBuilder::Build(GameObject& screensRoot, GameObject& gameViewsRoot) {
  Built built;

  GameObject* main = ScreenObject("MainView", screensRoot);
  SceneParts::Gradient(SceneParts::Fill("Background", main), Color::FromRgb(0xFFE3C8), Color::FromRgb(0x9FD3F5), 0, true);
  SceneParts::Label(SceneParts::Top("Logo", main, 300, Vector2{960, 200}), "Lorvane", 140, Color::white,
                    engine::TextAnchor::MiddleCenter, true);
  // The card's 300 units divide into a 30 margin, the caption down to 120, the number down to 270
  // and 30 left below, so a change to one height shifts this balance.
  GameObject* levelCard = SceneParts::Top("LevelCard", main, 760, Vector2{520, 300});
  SceneParts::Rounded(levelCard, Color(1, 1, 1, 0.8f), 60);
  GameObject* levelCaption = SceneParts::Top("LevelCaption", levelCard, 30, Vector2{500, 90});
  SceneParts::Label(levelCaption, "Level", 56, kInk, engine::TextAnchor::MiddleCenter);
  levelCaption->AddComponent<LocalisedText>()->textNames = TextNames::LevelText;
  // The number has no LocalisedText, unlike the caption above it: the main view gets this text
  // through its levelText field, and "1" merely stands there until it is set.
  auto* levelText = SceneParts::Label(SceneParts::Top("LevelNumber", levelCard, 120, Vector2{500, 150}), "1", 120,
                                      Color::FromRgb(0x7B5CFA), engine::TextAnchor::MiddleCenter, true);
  auto* play = Pill("PlayButton", main, 1180, Vector2{700, 190}, Color::FromRgb(0x2FB36B), Color::FromRgb(0x6FDB94),
                    "Play", TextNames::PlayText);
  built.luckyWheelButton = Pill("LuckyWheelButton", main, 1420, Vector2{420, 120}, Color::FromRgb(0xFF9F5A),
                                Color::FromRgb(0xFFD36E), "Spin", TextNames::SpinnerButtonText);
  built.mainView = main->AddComponent<MainView>();
  built.mainView->playButton = play;
  built.mainView->levelText = levelText;

  GameObject* gameplay = ScreenObject("GameplayView", gameViewsRoot);
  SceneParts::Gradient(SceneParts::Fill("Background", gameplay), Color::FromRgb(0x5B7FD6), Color::FromRgb(0x9CC3F0), 0, true);
  GameObject* caption = SceneParts::Top("LevelCaption", gameplay, 140, Vector2{900, 120});
  SceneParts::Label(caption, "Level", 72, Color::white, engine::TextAnchor::MiddleCenter, true);
  caption->AddComponent<LocalisedText>()->textNames = TextNames::LevelText;
  // The managers are created under this object rather than the screen itself, so they share its
  // bounds, while the background still fills the whole screen.
  GameObject* safeArea = SceneParts::Fill("SafeArea", gameplay);
  auto* view = gameplay->AddComponent<GameplayView>();
  view->safeArea = safeArea;
  // These four come back switched off, and the view's fields are the handles by which they can be
  // reached and switched on later.
  view->selectedWordView = Manager<SelectedWordView>("SelectedWordView", safeArea);
  view->gameplayActionsManager = Manager<GameplayActionsManager>("GameplayActionsManager", safeArea);
  view->trackingManager = Manager<TrackingManager>("TrackingManager", safeArea);
  view->incenseManager = Manager<IncenseManager>("IncenseManager", safeArea);
  built.gameplayView = view;
  return built;
}
