#pragma once
// Base of the game's full screens: a singleton of its class that the navigator switches to. T names
// its view id explicitly: `static constexpr std::string_view ViewName = "MainView";` (the class name
// without namespace). The screen's object also carries a GameScreen for its transitions.
#include <string>
#include <string_view>

#include "game/core/IGameView.h"
#include "game/core/SingletonComponent.h"

template <class T>
class GameView : public SingletonComponent<T>, public IGameView {
 public:
  std::string ViewId() const final {
    static_assert(!T::ViewName.empty() && T::ViewName.find(':') == std::string_view::npos,
                  "a view id is the class name without namespace");
    return std::string(T::ViewName);
  }
  void OnViewClose() override {}
  void OnViewOpen() override {}
  void OnBackClick() override {}

 protected:
  GameView() = default;
  GameView(const GameView&) = default;
};
