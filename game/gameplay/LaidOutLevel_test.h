#pragma once
// Test fixture piece: the game's screens as the game builds them, the gameplay screen opened on the stored level and set
// up, with the wheel rebuilt on letters the test chooses; drag steps go through the engine's input
// in canvas units, one frame each.
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Camera.h"
#include "game/content/WorldTourData.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/SinglePlayerBroker.h"
#include "game/gameplay/managers/DragManager.h"
#include "game/gameplay/ui/WheelView.h"
#include "game/scene/GameplaySceneBuilder.h"
#include "game/core/AS.h"
#include "game/storage/LSh.h"

class LaidOutLevel {
 public:
  LaidOutLevel() {
    AS::Language = LSh::Language();
    WorldTourData::Configure();
    const GameplaySceneBuilder::Built built = GameplaySceneBuilder::Build();
    broker = built.broker;
    view = built.gameplayView;
    built.navigation->ToScreen<GameplayView>();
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
  SinglePlayerBroker* broker = nullptr;
  GameplayView* view = nullptr;
  WheelView* wheel = nullptr;
  DragManager* drag = nullptr;
};
