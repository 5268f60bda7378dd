// A component that plays audio clips through the process's backend: one main voice (Play / Stop /
// isPlaying, looped when `loop` is set) and any number of one-shots mixed over it (PlayOneShot).
// Stop cuts the one-shots too; disabling or destroying the source stops everything it plays.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    // Kept for the scene data; the mixer applies no effects.
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;

    float volume() const { return volume_; }
    void SetVolume(float volume);  // 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch > 0.0f ? pitch : 0.01f; }

    // Plays `clip` from its start on the main voice (replacing what played there).
    void Play();
    // Plays `oneShot` once over whatever plays, at volume x volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    // Stops the main voice and every one-shot.
    void Stop();
    // Whether the main voice is playing.
    bool isPlaying() const;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    AudioVoice main_ = 0;
    std::vector<AudioVoice> oneShots_;
};

}  // namespace engine
