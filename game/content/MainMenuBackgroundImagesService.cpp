/*
 * Hands out a fresh record holding the built-in picture on each request and, once the base class
 * has started, passes the application's persistent data path to BackgroundImages.
 */
#include "game/content/MainMenuBackgroundImagesService.h"

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "game/content/BackgroundImages.h"

BackgroundImage MainMenuBackgroundImagesService::GetCurrent() {
  BackgroundImage image;
  image.ImageTexture = engine::Resources::LoadTexture("main-bg");
  return image;
}

void MainMenuBackgroundImagesService::Start() {
  BrindleSingleton<MainMenuBackgroundImagesService>::Start();
  BackgroundImages::SetPersistentDataPath(engine::Application::persistentDataPath());
}
