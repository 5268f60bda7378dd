// One run of the game for the end-to-end road tests: a headless app on a data folder's preference
// store, the game's scene, and the player's gestures (drags over the wheel, taps, screenshots) sent
// through the automation driver.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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
#include "platform/Services.h"

namespace lorvane {

// The game's services for a road on its own folders, answering at once: no delays, no consent
// question, a 5 s time-out; `extra` adds settings or overrides these.
inline std::shared_ptr<platform::Services> RoadServices(const std::filesystem::path& dataDir,
                                                        const std::filesystem::path& serverDir,
                                                        const std::filesystem::path& seedDir,
                                                        const nlohmann::json& extra = nlohmann::json::object()) {
  platform::ServicesOptions options;
  options.dataDir = dataDir;
  options.serverDir = serverDir;
  options.defaultSeedDir = seedDir;
  options.settings = {{"databaseDelaySeconds", 0}, {"sdkDelaySeconds", 0}, {"timeoutSeconds", 5},
                      {"consentRequired", false}};
  options.settings.update(extra);
  return std::make_shared<platform::Services>(std::move(options));
}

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

  // The popup on top; empty when none is open.
  static std::string TopPopup() {
    auto* navigation = engine::FindObjectOfType<UINavigation>();
    IGamePopupView* top = navigation ? navigation->CurrentPopup() : nullptr;
    return top ? top->ViewId() : "";
  }

  SinglePlayerBroker* Broker() const { return engine::FindObjectOfType<SinglePlayerBroker>(); }

  // Drags over the wheel letters that spell the word, in order; false when the wheel lacks one.
  // The finger goes straight from letter to letter, or round through the wheel's centre where the
  // straight way would pass over another letter (and select it, as a real finger would).
  bool Spell(const std::string& word) {
    const auto& wheel = Bootstrap::CurrentBroker->WheelLetters;
    std::vector<WheelLetterView*> taken;
    for (char32_t letter : LetterText::ToCodePoints(word)) {
      WheelLetterView* hit = nullptr;
      for (const auto& ref : wheel) {
        WheelLetterView* view = ref.Get();
        if (view && view->Letter == letter && std::find(taken.begin(), taken.end(), view) == taken.end()) {
          hit = view;
          break;
        }
      }
      if (!hit) {
        std::string shown;
        for (const auto& ref : wheel)
          if (ref) shown += LetterText::ToUtf8(ref->Letter);
        ADD_FAILURE() << "the wheel shows " << shown << ", not the letters of " << word;
        return false;
      }
      taken.push_back(hit);
    }
    std::vector<engine::Vector2> letters;
    engine::Vector2 centre{};
    for (const auto& ref : wheel) {
      if (!ref) continue;
      letters.push_back(ref->transform().position());
      centre = centre + letters.back();
    }
    if (!letters.empty()) centre = centre * (1.f / static_cast<float>(letters.size()));
    const float radius = Bootstrap::CurrentBroker->SelectableRadius;
    std::vector<engine::Vector2> way;
    for (WheelLetterView* view : taken) {
      const engine::Vector2 at = view->transform().position();
      if (!way.empty() && Grazes(way.back(), at, letters, radius)) way.push_back(centre);
      way.push_back(at);
    }
    float length = 0.f;
    for (std::size_t i = 1; i < way.size(); ++i) length += engine::Vector2::Distance(way[i - 1], way[i]);
    // Steps of at most half a hit radius a frame, so no letter on the way is jumped over.
    const double seconds = std::max(0.8, radius > 0 ? 2.0 * length / radius * AutomationDriver::kFrameSeconds : 0.0);
    std::ostringstream drag;
    drag << "drag";
    for (const engine::Vector2& point : way) drag << " " << point.x << " " << point.y;
    if (way.size() == 1) drag << " " << way[0].x << " " << way[0].y;
    drag << " --seconds " << seconds;
    return Run(drag.str() + "\nwait 1.2") == 0;
  }

  // Whether the straight way from one letter to another passes within the hit radius (with a
  // margin) of a letter other than its ends.
  static bool Grazes(engine::Vector2 from, engine::Vector2 to, const std::vector<engine::Vector2>& letters, float radius) {
    const engine::Vector2 along = to - from;
    const float squared = along.x * along.x + along.y * along.y;
    for (const engine::Vector2& letter : letters) {
      if (engine::Vector2::Distance(letter, from) < 1.f || engine::Vector2::Distance(letter, to) < 1.f) continue;
      const engine::Vector2 off = letter - from;
      const float t = squared > 0 ? std::clamp((off.x * along.x + off.y * along.y) / squared, 0.f, 1.f) : 0.f;
      const engine::Vector2 nearest{from.x + along.x * t, from.y + along.y * t};
      if (engine::Vector2::Distance(letter, nearest) < 1.2f * radius) return true;
    }
    return false;
  }

  // A dictionary word for the next slot, with the letters of the level's root word of its length,
  // not used in the level yet; none while no level is set up (its start may still be on screen).
  std::string WordForNextSlot() const {
    const SinglePlayerBroker* broker = Broker();
    if (!broker || !broker->LevelInformation || !broker->LevelInformation->Puzzle) {
      ADD_FAILURE() << "no level is set up on the gameplay screen";
      return "";
    }
    const auto puzzle = broker->LevelInformation->Puzzle;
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
  // A copy is kept for a look where LORVANE_SHOTS_DIR names a folder.
  std::filesystem::path Screenshot(const std::string& name) {
    engine::RenderContext::SetRenderer(std::make_unique<engine::SoftwareRenderer>(1080, 1920));
    Run("frames 1\nscreenshot " + name);
    engine::RenderContext::SetRenderer(nullptr);
    const std::filesystem::path taken = app.dataPath() / "shots" / name;
    if (const char* keep = std::getenv("LORVANE_SHOTS_DIR")) {
      std::error_code ignored;
      std::filesystem::create_directories(keep, ignored);
      std::filesystem::copy_file(taken, std::filesystem::path(keep) / name,
                                 std::filesystem::copy_options::overwrite_existing, ignored);
    }
    return taken;
  }

  // The script line that taps the centre of a control, then waits.
  static std::string TapOn(const engine::Component* control, double waitSeconds = 1) {
    const engine::Vector2 at = control->transform().worldRect().center();
    std::ostringstream tap;
    tap << "tap " << at.x << " " << at.y << "\nwait " << waitSeconds;
    return tap.str();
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
