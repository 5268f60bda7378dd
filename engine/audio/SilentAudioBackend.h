// A backend without a sound device: every play is recorded (tests assert on it) and a voice "plays"
// for its clip's length divided by its pitch on the monotonic clock (for ever when looped), until
// stopped. Used by tests, headless runs and machines without a sound card.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct AudioPlayRecord {
    std::string clip;
    AudioPlayKind kind = AudioPlayKind::Play;
    bool loop = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    AudioVoice voice = 0;
};

class SilentAudioBackend final : public AudioBackend {
public:
    AudioVoice Play(const std::shared_ptr<AudioClip>& clip, AudioPlayKind kind, bool loop, float volume,
                    float pitch) override;
    void Stop(AudioVoice voice) override;
    bool IsPlaying(AudioVoice voice) const override;
    void SetVolume(AudioVoice voice, float volume) override;
    void StopAll() override;
    bool IsSilent() const override { return true; }

    // Every play since the last ClearRecord, in order.
    const std::vector<AudioPlayRecord>& Played() const { return played_; }
    // Clip names of the voices still playing, in the order they started.
    std::vector<std::string> Playing() const;
    void ClearRecord() { played_.clear(); }

private:
    struct Voice {
        AudioVoice id;
        std::string clip;
        bool loop;
        float volume;
        double endsAt;  // monotonic seconds; ignored when looped
    };
    std::vector<AudioPlayRecord> played_;
    std::vector<Voice> voices_;
};

}  // namespace engine
