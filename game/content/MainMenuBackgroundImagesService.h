#pragma once
// The main menu's background: the built-in picture "main-bg". Main thread.
#include "game/content/BackgroundImage.h"
#include "game/core/BrindleSingleton.h"

class MainMenuBackgroundImagesService : public BrindleSingleton<MainMenuBackgroundImagesService> {
 public:
  // A record whose only field set is the picture.
  static BackgroundImage GetCurrent();

 protected:
  void Start() override;
};
