#pragma once
// Test fixture piece: the gameplay screen as the game builds it, opened on the stored level and set
// up, with the wheel rebuilt on letters the test chooses; drag steps go through the engine's input
// in canvas units, one frame each.
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/content/WorldTourData.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/gameplay/SinglePlayerBroker.h"
#include "game/gameplay/managers/DragManager.h"
#include "game/gameplay/ui/WheelView.h"
#include "game/scene/GameplayViewBuilder.h"
#include "game/setup/AS.h"
#include "game/storage/LSh.h"

class LaidOutLevel {
 public:
  LaidOutLevel() {
    AS::Language = LSh::Language();
    WorldTourData::Configure();
    auto* services = engine::GameObject::Create("Services");
    services->AddComponent<Bootstrap>();
    broker = engine::GameObject::Create("SinglePlayerBroker", services)->AddComponent<SinglePlayerBroker>();
    canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    view = GameplayViewBuilder::Build(canvas);
    GameplayNavigation::ToScreen(view);
    app.AdvanceTime(1);
    wheel = view->wheelView.Get();
    drag = view->dragManager.Get();
  }

  // The wheel rebuilt on `letters`, placed and shown.
  void Letters(const std::u32string& letters) {
    broker->LevelInformation->Puzzle->Letters = letters;
    wheel->Create();
    for (const auto& letter : wheel->letterViews) letter->SetAlpha();
    app.AdvanceTime(1);
  }

  // The centre (canvas units) of the first wheel letter showing `letter`.
  engine::Vector2 At(char32_t letter) const {
    for (const auto& view : wheel->letterViews)
      if (view->Letter == letter) return view->transform().position();
    return engine::Vector2{};
  }
  static engine::Vector2 Screen(engine::Vector2 canvasPoint) {
    return engine::Camera::main().WorldToScreenPoint(canvasPoint);
  }
  void Press(engine::Vector2 p, int finger = 0) {
    engine::Input::InjectPointerDown(finger, Screen(p));
    app.Step();
  }
  void Move(engine::Vector2 p, int finger = 0) {
    engine::Input::InjectPointerMove(finger, Screen(p));
    app.Step();
  }
  void Release(engine::Vector2 p, int finger = 0) {
    engine::Input::InjectPointerUp(finger, Screen(p));
    app.Step();
  }

  engine::testing::HeadlessApp app;
  engine::GameObject* canvas = nullptr;
  SinglePlayerBroker* broker = nullptr;
  GameplayView* view = nullptr;
  WheelView* wheel = nullptr;
  DragManager* drag = nullptr;
};
