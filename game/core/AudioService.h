#pragma once
// Plays the game's sounds and the music of the current location. Sounds are named by AudioId and
// looked up in the clip table the scene supplies; one-shots mix on one source, the music loops on a
// second. Two switches follow the player's settings (stored under IsSoundEnabled / IsMusicEnabled).
// While the player drags across the letter wheel, each letter plays a rising or falling note.
//
// Main thread only.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"
#include "game/core/AudioItem.h"
#include "game/core/BrindleSingleton.h"

class AudioService : public BrindleSingleton<AudioService> {
 public:
  AudioService() = default;
  AudioService(const AudioService&) = default;

  // Scene data: the clip table and the two letter-note lists.
  std::vector<AudioItem> GeneralSounds;
  std::vector<std::shared_ptr<engine::AudioClip>> ForwardSounds;
  std::vector<std::shared_ptr<engine::AudioClip>> BackwardsSounds;

  void PlaySound(AudioId id);
  void PlayMusic(AudioId id);
  void StopMusic();
  // The note at `value` modulo the list's length: rising when `isForward`, falling otherwise. An empty
  // list or a negative value plays nothing.
  void PlayLetterSound(int value, bool isForward);

  void IsSoundEnabled(bool enabled) { isSoundEnabled = enabled; }
  // Stops the music whichever way the switch goes; it resumes with the next PlayMusic.
  void IsMusicEnabled(bool enabled);
  bool SoundEnabled() const { return isSoundEnabled; }
  bool MusicEnabled() const { return isMusicEnabled; }

  // The first table row with the id; a new empty row when there is none.
  AudioItem GetAudioItem(AudioId id) const;
  // Reads the two switches from local storage.
  void Initialize();

  engine::AudioSource* SoundSource() const { return soundSource.Get(); }
  engine::AudioSource* MusicSource() const { return musicSource.Get(); }

  // Written directly by the settings popup after it stored the key.
  bool isSoundEnabled = false;
  bool isMusicEnabled = false;

  void ExitApplication() override;

 protected:
  void Awake() override;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleSingleton::VisitRefs(v);
    v(soundSource, musicSource);
  }

 private:
  engine::Ref<engine::AudioSource> soundSource;
  engine::Ref<engine::AudioSource> musicSource;
};
