#pragma once
// The main screen. In this form it carries the play button, which starts the stored level; the
// menu's other parts come with the main menu.
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameView.h"

class MainView : public GameView<MainView> {
 public:
  MainView() = default;
  MainView(const MainView&) = default;

  // Scene data.
  engine::Ref<engine::Button> playButton;
  engine::Ref<engine::Text> levelText;

  static constexpr std::string_view ViewName = "MainView";
  void OnViewOpen() override;
  // Shows the stored current level (of the stored language) on the level label.
  void ShowLevel();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    GameView::VisitRefs(v);
    v(playButton, levelText);
  }

 private:
  engine::EventHandle playHandle{};
};
