#pragma once
// The main screen: when it opens it draws the main-menu chrome and moves the level progress path to
// the stored level; it redraws the chrome when the last popup closes or the app resumes a minute or
// more after the last drawing. The menu itself (buttons, path, header) is the chrome above it.
//
// Main thread only; lastUpdated and isFirstOpen are process-wide and cleared by the process reset.
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/GameView.h"

class MainView : public GameView<MainView> {
 public:
  MainView() = default;
  MainView(const MainView&) = default;

  static constexpr std::string_view ViewName = "MainView";

  // Scene data: the menu's play button as it shows on this screen.
  engine::Ref<engine::Button> playButton;

  // When set, the next opening skips its drawing once and clears the flag: the opener applies the
  // chrome itself.
  bool DontDraw = false;

  void OnViewOpen() override;
  void OnBackClick() override;
  void EnterApplication() override;
  void ExitApplication() override;
  void Refresh() { UpdateView(); }
  void UpdateView();

  // The way back from a finished level: the main background and the main screen return without
  // their own drawing, since the end-game chrome follows.
  static void ReturnAfterLevel();

  static engine::DateTime lastUpdated;
  static bool isFirstOpen;

 protected:
  void Start() override;
  void VisitRefs(engine::RefVisitor& v) override {
    GameView::VisitRefs(v);
    v(playButton);
  }

 private:
  engine::Routine DrawRoutine();
  engine::Routine UpdateRoutine();

  bool opened = false;
  bool updateLater = false;
  engine::EventHandle allClosedHandle{};
};
