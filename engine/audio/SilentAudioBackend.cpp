/*
 * Simulates playback with a list of voices and their end times, and keeps a separate record of
 * every play. Nothing runs in the background: IsPlaying compares the clock with the end time when
 * asked.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

AudioVoice SilentAudioBackend::Play(const std::shared_ptr<AudioClip>& clip, AudioPlayKind kind, bool loop,
                                    float volume, float pitch) {
    if (!clip) return 0;
    const AudioVoice id = NewVoice();
    played_.push_back({clip->name(), kind, loop, volume, pitch, id});
    // A 3-second clip at pitch 2 ends after 1.5 seconds. A pitch of zero or less uses the plain
    // length, which avoids dividing by zero.
    const double length = pitch > 0.0f ? clip->length() / pitch : clip->length();
    voices_.push_back({id, clip->name(), loop, volume, Time::realtimeSinceStartup() + length});
    return id;
}

void SilentAudioBackend::Stop(AudioVoice voice) {
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; }),
                  voices_.end());
}

bool SilentAudioBackend::IsPlaying(AudioVoice voice) const {
    const double now = Time::realtimeSinceStartup();
    for (const auto& v : voices_) {
        if (v.id == voice) return v.loop || now < v.endsAt;
    }
    return false;
}

void SilentAudioBackend::SetVolume(AudioVoice voice, float volume) {
    for (auto& v : voices_) {
        if (v.id == voice) v.volume = volume;
    }
}

// The play record stays; only ClearRecord empties it.
void SilentAudioBackend::StopAll() { voices_.clear(); }

std::vector<std::string> SilentAudioBackend::Playing() const {
    std::vector<std::string> out;
    for (const auto& v : voices_) {
        // Voices that ran out stay in the list until stopped, so they are filtered here.
        if (IsPlaying(v.id)) out.push_back(v.clip);
    }
    return out;
}

}  // namespace engine
