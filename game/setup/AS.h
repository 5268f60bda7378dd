#pragma once
// The process-wide application state: plain flags and the running language, written and read on the
// main thread. The process reset puts every field back to its start value.
#include "game/localisation/Language.h"

class AS {
 public:
  static bool HasGameLoaded;
  static bool IsActiveGamePlay;
  static bool IsInternetReachable;
  static bool IsBackendReady;
  static bool IsShopReady;
  // The running language; its zero value (AZ) until start-up or the first text lookup fills it.
  static ::Language Language;
  // The level part of level-sensitive storage keys. Nothing assigns it, so it stays 0.
  static int Level;
};
