#pragma once
// The background records the views show: for a location, for a single-play level, and for the
// location n steps after the current one. Each call builds a new record. Main thread.
#include <memory>

#include "game/content/BackgroundImage.h"

class AppBackground {
 public:
  AppBackground() = delete;

  static BackgroundImage Get(std::shared_ptr<Location> location);
  // A level of 0 or less means the stored current level.
  static BackgroundImage GetForSinglePlayerLevel(int level);
  // n steps along the tour from the current location; past the end, a random tour location.
  static BackgroundImage GetNext(int n);
};
