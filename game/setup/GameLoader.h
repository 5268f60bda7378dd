#pragma once
// Brings the game up: the back end first, then (on the very first run) the language choice, then
// every start-up task in order of its progress weight with its own time-out, then the text language,
// the A/B tests and the shop, and finally the first screen. Drives the loading bar from the weights.
// The scene holds exactly one. Main thread only.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/core/BrindleSingleton.h"
#include "game/setup/IGameTaskAsync.h"

class GameLoader : public BrindleSingleton<GameLoader> {
 public:
  using TaskEntry = std::pair<std::shared_ptr<IGameTaskAsync>, std::int32_t>;

  // Builds the task table of the game's start-up tasks.
  GameLoader();
  GameLoader(const GameLoader&) = default;

  // Scene data.
  engine::Ref<engine::Slider> progress;
  engine::Ref<engine::CanvasGroup> progressAlpha;
  engine::Ref<engine::RectTransform> popupsContainer;
  engine::Ref<engine::RectTransform> screensContainer;
  engine::Ref<engine::RectTransform> popupsContainer2;
  engine::Ref<engine::RectTransform> gameViewsContainer;
  engine::Ref<engine::Button> luckyWheelButton;

  // The task table in insertion order, each task with its progress weight (0 to 100).
  std::vector<TaskEntry> _tasksConfig;
  // Set when this run began without a chosen language; never cleared.
  bool isFirstOpen = false;

  // The load routine.
  engine::Routine Load();
  // Starts the load routine again; the close callback of the first-run language popup.
  void Restart();
  // Shows the bar at value / 100 once the terms were accepted, and hides it at 100 and before.
  void UpdateProgress(std::int32_t value);

  // The table in run order: ascending weight, ties in insertion order.
  std::vector<TaskEntry> RunOrder() const;

  static constexpr float LanguagePopupDelay = 0.35f;
  static constexpr float LoadedDelay = 0.08f;
  static constexpr float MainScreenDelay = 0.8f;
  static constexpr float LuckyWheelDelay = 0.5f;

 protected:
  void Start() override;
  void OnEnable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleSingleton::VisitRefs(v);
    v(progress, progressAlpha, popupsContainer, screensContainer, popupsContainer2, gameViewsContainer, luckyWheelButton);
  }

 private:
  // Starts a task's main work; a synchronous throw becomes a faulted task, so the loader goes on.
  static engine::Task<GameTaskResult> StartTask(IGameTaskAsync& task);
  // Steps the task's frame routine to its end; a throw is logged and ends only that routine.
  static engine::Routine RunTaskRoutine(std::shared_ptr<IGameTaskAsync> task);
  static void LogFault(const IGameTaskAsync& task, const engine::Task<GameTaskResult>& run);
  void OfferLuckyWheel();

  // A restart asked for while the loader was inactive; the load starts when it is enabled.
  bool restartPending = false;
};
