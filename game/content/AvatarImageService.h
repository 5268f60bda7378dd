#pragma once
// The avatar pictures "Avatars/{id}", loaded once per id and kept (a missing one is kept as none).
// Main thread.
#include <map>
#include <memory>

#include "engine/render/Sprite.h"
#include "game/core/BrindleSingleton.h"

class AvatarImageService : public BrindleSingleton<AvatarImageService> {
 public:
  static std::shared_ptr<engine::Sprite> Get(int avatarId);

 protected:
  void Start() override;

 private:
  static std::map<int, std::shared_ptr<engine::Sprite>>& store();
};
