#pragma once
// Scene data of the sound service: the object "AudioService" with its clip table (one row per sound
// identifier whose clip "Audio/{name}" is built in) and the two letter-note lists
// ("Audio/Notes/Forward{n}", "Audio/Notes/Backward{n}", n from 1).
#include "engine/scene/GameObject.h"
#include "game/core/AudioService.h"

class AudioServiceBuilder {
 public:
  static constexpr int kLetterNotes = 8;

  static AudioService* Build(engine::GameObject* parent = nullptr);
};
