// Where sounds go: the SDL_mixer device, or the silent backend that plays nothing and records what it
// was asked to play. The process has one backend (Audio::Backend); sources hold voice numbers.
// Main thread only.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// A playing sound; 0 is none. Numbers are not reused, so a finished voice never aliases a new one.
using AudioVoice = long long;

enum class AudioPlayKind { Play, OneShot };

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual AudioVoice Play(const std::shared_ptr<AudioClip>& clip, AudioPlayKind kind, bool loop, float volume,
                            float pitch) = 0;
    virtual void Stop(AudioVoice voice) = 0;
    virtual bool IsPlaying(AudioVoice voice) const = 0;
    virtual void SetVolume(AudioVoice voice, float volume) = 0;
    virtual void StopAll() = 0;
    virtual bool IsSilent() const = 0;

protected:
    // Voice numbers are unique across backends, so a source's voice never aliases one of a newer backend.
    static AudioVoice NewVoice() { return nextVoice_++; }

private:
    static inline AudioVoice nextVoice_ = 1;
};

}  // namespace engine
