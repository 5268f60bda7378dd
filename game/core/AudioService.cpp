/*
 * Plays table sounds, looping music and letter notes through two audio sources created in Awake.
 * Each play method checks its switch first, then finds a clip, and quietly does nothing when the
 * switch is off or the clip or source is missing.
 */
#include "game/core/AudioService.h"

#include <exception>

#include "engine/scene/GameObject.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

void AudioService::Awake() {
  BrindleSingleton::Awake();
  // Runs before the sources exist, so the StopMusic inside it finds no source and does nothing
  // this time.
  Initialize();
  soundSource = gameObject().AddComponent<engine::AudioSource>();
  auto* music = gameObject().AddComponent<engine::AudioSource>();
  music->loop = true;
  music->bypassEffects = true;
  music->bypassListenerEffects = true;
  music->bypassReverbZones = true;
  musicSource = music;
}

void AudioService::Initialize() {
  isMusicEnabled = LS::Get(SKe::IsMusicEnabled);
  StopMusic();
  isSoundEnabled = LS::Get(SKe::IsSoundEnabled);
}

AudioItem AudioService::GetAudioItem(AudioId id) const {
  for (const auto& item : GeneralSounds)
    if (item.Id == id) return item;
  return AudioItem{};
}

void AudioService::PlaySound(AudioId id) {
  // None is refused before the lookup, so even a table row for None stays silent.
  if (id == AudioId::None || !isSoundEnabled) return;
  const AudioItem item = GetAudioItem(id);
  if (!item.Clip) return;
  if (auto* source = soundSource.Get()) source->PlayOneShot(item.Clip, 1.0f);
}

void AudioService::PlayMusic(AudioId id) {
  if (id == AudioId::None || !isMusicEnabled) return;
  const AudioItem item = GetAudioItem(id);
  if (!item.Clip) return;
  auto* source = musicSource.Get();
  if (!source) return;
  source->clip = item.Clip;
  source->loop = true;
  source->Play();
}

void AudioService::StopMusic() {
  auto* source = musicSource.Get();
  if (source && source->isPlaying()) source->Stop();
}

void AudioService::PlayLetterSound(int value, bool isForward) {
  if (!isSoundEnabled) return;
  const auto& notes = isForward ? ForwardSounds : BackwardsSounds;
  // The wheel passes a letter's position; an empty list or a position below 0 has no note.
  if (notes.empty() || value < 0) return;
  // With 8 notes, position 9 gives 9 % 8 = 1, the second note. The cast relies on the check above,
  // as a negative value would turn into a huge index.
  const auto& clip = notes[static_cast<std::size_t>(value) % notes.size()];
  if (auto* source = soundSource.Get(); source && clip) source->PlayOneShot(clip, 1.0f);
}

void AudioService::IsMusicEnabled(bool enabled) {
  isMusicEnabled = enabled;
  StopMusic();
}

void AudioService::ExitApplication() {
  try {
    // Only the one-shot source is stopped; the music source is left as it is.
    if (auto* source = soundSource.Get()) source->Stop();
  } catch (const std::exception&) {
    // Pausing must never fail; a source that cannot stop is left alone.
  }
}
