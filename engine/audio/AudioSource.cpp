/*
 * Turns a component's settings into calls on the current backend and remembers the voice numbers
 * it gets back. The main voice and the one-shots are tracked apart, and Stop, which OnDisable and
 * OnDestroy also use, ends both.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace engine {

// Voices are not copied: the copy starts with nothing playing, and its Stop can't cut the
// original's sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip(other.clip),
      loop(other.loop),
      bypassEffects(other.bypassEffects),
      bypassListenerEffects(other.bypassListenerEffects),
      bypassReverbZones(other.bypassReverbZones),
      volume_(other.volume_),
      pitch_(other.pitch_) {}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // Only the main voice follows the change; running one-shots keep their starting volume.
    Audio::Backend().SetVolume(main_, volume_);
}

void AudioSource::Play() {
    auto& backend = Audio::Backend();
    // Stops the old sound even when there is no clip to replace it.
    backend.Stop(main_);
    main_ = 0;
    if (!clip) return;
    main_ = backend.Play(clip, AudioPlayKind::Play, loop, volume_, pitch_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    auto& backend = Audio::Backend();
    // Forget the one-shots that have ended, so the list stays short.
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [&](AudioVoice v) { return !backend.IsPlaying(v); }),
                    oneShots_.end());
    const AudioVoice v = backend.Play(oneShot, AudioPlayKind::OneShot, false, volume_ * volumeScale, pitch_);
    // Zero means that nothing started.
    if (v) oneShots_.push_back(v);
}

void AudioSource::Stop() {
    auto& backend = Audio::Backend();
    backend.Stop(main_);
    main_ = 0;
    for (AudioVoice v : oneShots_) backend.Stop(v);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const { return main_ != 0 && Audio::Backend().IsPlaying(main_); }

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
