// The sound device through SDL_mixer: every voice is a mixer channel. Clips are decoded once per
// clip (and once more per pitch other than 1, resampled, because the mixer plays at one rate).
// Open fails quietly when there is no sound device; Audio then falls back to the silent backend.
#pragma once

#include <map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlMixerAudioBackend final : public AudioBackend {
public:
    SdlMixerAudioBackend() = default;
    ~SdlMixerAudioBackend() override;

    // Opens the device; false (nothing printed) when the machine has none.
    bool Open();

    AudioVoice Play(const std::shared_ptr<AudioClip>& clip, AudioPlayKind kind, bool loop, float volume,
                    float pitch) override;
    void Stop(AudioVoice voice) override;
    bool IsPlaying(AudioVoice voice) const override;
    void SetVolume(AudioVoice voice, float volume) override;
    void StopAll() override;
    bool IsSilent() const override { return false; }

private:
    int ChannelOf(AudioVoice voice) const;

    bool open_ = false;
    bool ownsAudioSubsystem_ = false;
    int frequency_ = 0;
    unsigned short format_ = 0;
    int channels_ = 0;
    std::vector<AudioVoice> channelVoice_;  // voice playing on each mixer channel
    // The clip on each channel, kept alive while the mixer may still read its samples.
    std::vector<std::shared_ptr<AudioClip>> channelClip_;
};

}  // namespace engine
