#pragma once
// The level progress path of the main screen. In this form Setup has nothing to lay out; the path
// comes with the main menu's progression. Main thread only.
class InGameProgressService {
 public:
  InGameProgressService() = delete;
  static void Setup() {}
};
