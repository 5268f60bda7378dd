#pragma once
// The test popup of the navigation demo and tests: its "Content" card pops in when it opens, and
// every call of the navigator goes into the test journal.
#include <functional>
#include <string_view>

#include "game/core/PopupView.h"

class TestPopupView : public PopupView<TestPopupView> {
 public:
  static constexpr std::string_view ViewName = "TestPopupView";

  void OnViewOpen(std::function<void()> callback) override;
  void OnViewClose() override;
  void OnBackClick() override;
};
