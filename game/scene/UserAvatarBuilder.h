#pragma once
// The avatar control: the round avatar picture inside a ring that turns gold when selected.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Vector2.h"

class UserAvatar;

class UserAvatarBuilder {
 public:
  // An avatar `diameter` wide centred on `position` from the parent's centre.
  static UserAvatar* Build(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                           float diameter);
};
