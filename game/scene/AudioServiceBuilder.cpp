/*
 * Fills a new sound service from the clips found among the built resources, leaving out the
 * missing ones.
 */
#include "game/scene/AudioServiceBuilder.h"

#include <string>

#include "engine/core/Resources.h"

namespace {
std::shared_ptr<engine::AudioClip> ClipIfBuilt(const std::string& path) {
  // A sound that was not built plays nothing, without a warning per identifier.
  return engine::Resources::Exists(path) ? engine::AudioClip::Load(path) : nullptr;
}
}  // namespace

AudioService* AudioServiceBuilder::Build(engine::GameObject* parent) {
  auto* object = engine::GameObject::Create("AudioService", parent);
  auto* service = object->AddComponent<AudioService>();
  for (AudioId id : AllAudioIds()) {
    if (id == AudioId::None) continue;
    // The clip's file name is the identifier's enum name, so renaming one without the other
    // silently drops the sound.
    if (auto clip = ClipIfBuilt("Audio/" + std::string(EnumName(id)))) service->GeneralSounds.push_back({id, clip});
  }
  for (int n = 1; n <= kLetterNotes; ++n) {
    // Missing notes leave no gap: without Forward3, Forward4 would move to index 2.
    if (auto clip = ClipIfBuilt("Audio/Notes/Forward" + std::to_string(n))) service->ForwardSounds.push_back(clip);
    if (auto clip = ClipIfBuilt("Audio/Notes/Backward" + std::to_string(n))) service->BackwardsSounds.push_back(clip);
  }
  return service;
}
