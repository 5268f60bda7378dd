/*
 * Hands out avatar sprites through one process-wide source, falling back to the built-in picture
 * while none is installed.
 */
#include "game/core/AvatarImageService.h"

#include <string>

#include "engine/core/ProcessState.h"
#include "engine/core/Resources.h"

namespace {
AvatarImageService::Source& CurrentSource() {
  static AvatarImageService::Source source;
  // The static makes the hook register once, on first use; a process reset then empties the
  // source.
  static const bool hooked = [] {
    engine::OnProcessReset([] { CurrentSource() = {}; });
    return true;
  }();
  (void)hooked;
  return source;
}
}  // namespace

std::shared_ptr<engine::Sprite> AvatarImageService::Get(int avatarId) {
  if (const Source& source = CurrentSource()) return source(avatarId);
  return engine::Resources::LoadSprite("Avatars/" + std::to_string(avatarId));
}

void AvatarImageService::SetSource(Source source) { CurrentSource() = std::move(source); }
