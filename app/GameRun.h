// One run of the game for the end-to-end road tests: a headless app on a data folder's preference
// store, the game's scene, and the player's gestures (drags over the wheel, taps, screenshots) sent
// through the automation driver.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/AutomationDriver.h"
#include "app/GameplayScene.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/SqlitePreferenceStore.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessApp.h"
#include "game/content/AllWordsService.h"
#include "game/content/LetterText.h"
#include "game/core/UINavigation.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/SinglePlayerBroker.h"
#include "game/gameplay/ui/CrosswordBoxView.h"
#include "game/gameplay/ui/WheelLetterView.h"
#include "game/services/SunAnimationView.h"
#include "game/services/TinyBrillianceObj.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace lorvane {

// One run of the game on the data folder's store: the app, the renderer and the game's scene.
class GameRun {
 public:
  // `prepare` runs on the fresh app before the scene is built (services the scene's components use);
  // `build` makes the scene: the screens alone by default, or the whole game with its start-up.
  explicit GameRun(const std::filesystem::path& store,
                   const std::function<void(const engine::testing::HeadlessApp&)>& prepare = {},
                   const std::function<void()>& build = BuildGameplayScene) {
    engine::SetPreferences(std::make_unique<engine::SqlitePreferenceStore>(store));
    LS::Set(SKe::Language, Language::EN);
    if (prepare) prepare(app);
    build();
    Run("frames 5");
  }

  int Run(const std::string& script) {
    AutomationDriver driver(app.engine(), app.clock(), app.dataPath() / "shots");
    std::istringstream in(script);
    return driver.Run(in);
  }

  std::string Screen() const {
    auto* navigation = engine::FindObjectOfType<UINavigation>();
    return navigation && navigation->CurrentScreen() ? navigation->CurrentScreen()->ViewId() : "";
  }

  SinglePlayerBroker* Broker() const { return engine::FindObjectOfType<SinglePlayerBroker>(); }

  // Drags over the wheel letters that spell the word, in order; false when the wheel lacks one.
  bool Spell(const std::string& word) {
    std::vector<WheelLetterView*> taken;
    std::ostringstream drag;
    drag << "drag";
    for (char32_t letter : LetterText::ToCodePoints(word)) {
      WheelLetterView* hit = nullptr;
      for (const auto& ref : Bootstrap::CurrentBroker->WheelLetters) {
        WheelLetterView* view = ref.Get();
        if (view && view->Letter == letter && std::find(taken.begin(), taken.end(), view) == taken.end()) {
          hit = view;
          break;
        }
      }
      if (!hit) {
        std::string shown;
        for (const auto& ref : Bootstrap::CurrentBroker->WheelLetters)
          if (ref) shown += LetterText::ToUtf8(ref->Letter);
        ADD_FAILURE() << "the wheel shows " << shown << ", not the letters of " << word;
        return false;
      }
      taken.push_back(hit);
      const engine::Vector2 at = hit->transform().position();
      // Twice, so the finger rests on the letter for a frame.
      drag << " " << at.x << " " << at.y << " " << at.x << " " << at.y;
    }
    drag << " --seconds 0.8";
    return Run(drag.str() + "\nwait 1.2") == 0;
  }

  // A dictionary word for the next slot, with the letters of the level's root word of its length,
  // not used in the level yet.
  std::string WordForNextSlot() const {
    const auto puzzle = Broker()->LevelInformation->Puzzle;
    const auto next = puzzle->NextUnsolvedWordKeyUltra();
    if (!next) return "";
    // A hint's lock is the only word the slot takes.
    if (const auto lock = puzzle->NextWordLock(); lock && !lock->empty()) return *lock;
    const auto* words = AllWordsService::Instance();
    for (const std::string& root : puzzle->UltraLevel->RootWords) {
      if (LetterText::ToCodePoints(root).size() != next->size()) continue;
      for (const std::string& word : words->GetWords(root).value_or(std::vector<std::string>{})) {
        const auto& used = puzzle->UltraLevel->SolvedWords;
        if (std::find(used.begin(), used.end(), word) == used.end()) return word;
      }
    }
    return "";
  }

  // Taps the centre of a power-up button of the gameplay screen.
  int Press(engine::Component* button) {
    const engine::Vector2 at = button->transform().position();
    std::ostringstream tap;
    tap << "tap " << at.x << " " << at.y << "\nwait 1";
    return Run(tap.str());
  }

  // Draws one frame in software and writes it to the screenshot folder; the other frames draw nothing.
  std::filesystem::path Screenshot(const std::string& name) {
    engine::RenderContext::SetRenderer(std::make_unique<engine::SoftwareRenderer>(1080, 1920));
    Run("frames 1\nscreenshot " + name);
    engine::RenderContext::SetRenderer(nullptr);
    return app.dataPath() / "shots" / name;
  }

  // The number on the menu's brilliance sun; -1 while no sun shows one.
  static int SunNumber() {
    auto* view = engine::FindObjectOfType<SunAnimationView>();
    if (!view || !view->sun || !view->sun->text || !view->sun->text->gameObject().activeSelf()) return -1;
    const std::string& text = view->sun->text->text();
    return std::stoi(text.substr(text.rfind('\n') + 1));
  }

  int PlacedCells() const {
    int placed = 0;
    for (const auto& box : Broker()->CrosswordBoxViews) placed += box && box->IsPlaced ? 1 : 0;
    return placed;
  }

  engine::testing::HeadlessApp app;
};

}  // namespace lorvane
