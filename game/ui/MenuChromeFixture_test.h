#pragma once
// Test fixture piece: the menu chrome as the game builds it (header, buttons, the progress path) on
// a headless canvas, with the wallet, the world tour and the game loaded.
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Canvas.h"
#include "game/content/WorldTourData.h"
#include "game/economy/Wallet.h"
#include "game/scene/services/BrillianceEffectBuilder.h"
#include "game/scene/ui/MenuChromeBuilder.h"
#include "game/core/AS.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"

class MenuChromeFixture {
 protected:
  // `loaded` false: the chrome is built while the game is still loading.
  explicit MenuChromeFixture(int level = 1, bool loaded = true) {
    AS::HasGameLoaded = loaded;
    AS::Language = LSh::Language();
    WorldTourData::Configure();
    LS::Set(SKe::Level, level);
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject::Create("Wallet", canvas)->AddComponent<Wallet>();
    built = MenuChromeBuilder::Build(*canvas, 1);
    built.display->brilliance = BrillianceEffectBuilder::BuildSunView(canvas, {570, 1800});
    app.Step(3);
  }

  MenuDisplayUtility& Chrome() { return *built.display; }
  InGameProgressService& Path() { return *built.path; }

  engine::testing::HeadlessApp app;
  MenuChromeBuilder::Built built;
};
