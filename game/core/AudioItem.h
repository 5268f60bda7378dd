#pragma once
// One row of the sound service's clip table: an identifier and its clip (none plays nothing).
#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/core/AudioId.h"

struct AudioItem {
  AudioId Id = AudioId::None;
  std::shared_ptr<engine::AudioClip> Clip;
};
