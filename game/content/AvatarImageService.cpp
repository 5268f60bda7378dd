/*
 * Keeps each avatar picture after its first load, in a map that is emptied when the process state
 * is reset.
 */
#include "game/content/AvatarImageService.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Resources.h"
#include "game/content/BackgroundImages.h"

std::map<int, std::shared_ptr<engine::Sprite>>& AvatarImageService::store() {
  static std::map<int, std::shared_ptr<engine::Sprite>> pictures;
  // A static initialiser runs once, so the reset hook is registered a single time however often
  // the map is asked for.
  static const bool hooked = engine::OnProcessReset([] { pictures.clear(); });
  (void)hooked;
  return pictures;
}

std::shared_ptr<engine::Sprite> AvatarImageService::Get(int avatarId) {
  auto& pictures = store();
  if (const auto it = pictures.find(avatarId); it != pictures.end()) return it->second;
  auto sprite = engine::Resources::LoadSprite("Avatars/" + std::to_string(avatarId));
  pictures.emplace(avatarId, sprite);
  return sprite;
}

void AvatarImageService::Start() {
  BrindleSingleton<AvatarImageService>::Start();
  BackgroundImages::SetPersistentDataPath(engine::Application::persistentDataPath());
}
