#pragma once
// Application state: process-wide flags and values the start-up sequence sets and the rest of the
// game reads. Plain fields, written and read on the main thread; cleared by the process reset.
#include <cstdint>

#include "game/core/Language.h"

class AS {
 public:
  // Set by the loader after the last start-up task; never reset in the process.
  static bool HasGameLoaded;
  static bool IsActiveGamePlay;
  static bool IsInternetReachable;
  // Set once sign-in to the back end has completed; never reset in the process.
  static bool IsBackendReady;
  // Nothing sets it: it stays false.
  static bool IsShopReady;
  // The current language; its zero value (AZ) until the application state is initialised.
  static ::Language Language;
  // Nothing sets it: it stays 0.
  static std::int32_t Level;
};
