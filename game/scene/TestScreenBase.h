#pragma once
// A test screen: a GameView that writes every call of the navigator into the test journal.
#include "game/core/GameView.h"
#include "game/scene/TestViewJournal.h"

template <class T>
class TestScreenBase : public GameView<T> {
 public:
  void OnViewOpen() override { TestViewJournal::Record(this->ViewId() + ".OnViewOpen"); }
  void OnViewClose() override { TestViewJournal::Record(this->ViewId() + ".OnViewClose"); }
  void OnBackClick() override { TestViewJournal::Record(this->ViewId() + ".OnBackClick"); }

 protected:
  TestScreenBase() = default;
  TestScreenBase(const TestScreenBase&) = default;
};
