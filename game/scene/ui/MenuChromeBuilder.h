#pragma once
// Scene data of the menu chrome over the screens: the header (settings and back, sign-in, the
// brilliance sun with its total, the gold counter with its gem and the shop's plus), the titles and
// level names, the big logo, the daily-challenge card, the row of menu buttons (lucky wheel, quest,
// progress, multiplayer), the frame of the level progress path, the level caption and the play
// button; and the menu's button handlers wired to them.
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/InGameProgressService.h"
#include "game/ui/MenuActionUtility.h"
#include "game/ui/MenuDisplayUtility.h"

class MenuChromeBuilder {
 public:
  struct Built {
    MenuDisplayUtility* display = nullptr;
    MenuActionUtility* actions = nullptr;
    InGameProgressService* path = nullptr;
    engine::Button* playButton = nullptr;
    engine::Button* luckyWheelButton = nullptr;
    // The gold counter's number and coin icon, handed to the wallet that shows the balance on them.
    engine::Text* coinAmountText = nullptr;
    engine::RectTransform* coinIcon = nullptr;
  };

  // Under `canvas`, at sibling index `index` (above the screens, under the popups).
  static Built Build(engine::GameObject& canvas, int index);
};
