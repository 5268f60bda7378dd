#pragma once
// The avatar pictures by id: the built-in sprite "Avatars/{id}", or none when there is no such
// picture (such as id 0). A scene may install another source (a generated set, a test's stand-in).
#include <functional>
#include <memory>

#include "engine/render/Sprite.h"

class AvatarImageService {
 public:
  using Source = std::function<std::shared_ptr<engine::Sprite>(int avatarId)>;

  static std::shared_ptr<engine::Sprite> Get(int avatarId);
  // An empty source goes back to the built-in pictures.
  static void SetSource(Source source);
};
