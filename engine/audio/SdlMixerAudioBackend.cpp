/*
 * Plays clips on SDL_mixer channels and maps voice numbers to channels through channelVoice_. Open
 * must succeed before Play does anything. Play decodes a clip on first use, stores the result on
 * the clip, picks or builds a chunk for the pitch, and records voice and clip under the channel
 * the mixer chose.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The limit on sounds at once; when every channel is busy, Play returns 0.
constexpr int kMixChannels = 32;

// A decoded clip: the mixer's chunk at pitch 1, and resampled chunks by pitch (hundredths).
struct Decoded {
    Mix_Chunk* chunk = nullptr;
    // Each chunk points into the vector beside it, since Mix_QuickLoad_RAW doesn't copy samples.
    // The vector must not be resized or freed while its chunk is in use.
    std::map<int, std::pair<Mix_Chunk*, std::vector<std::uint8_t>>> pitched;
    ~Decoded() {
        // Channels playing these were stopped by the backend before the clip could go away.
        for (auto& [_, p] : pitched) Mix_FreeChunk(p.first);
        if (chunk) Mix_FreeChunk(chunk);
    }
};

int VolumeOf(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    // Shut down only if Open started it, so audio set up elsewhere in the process keeps running.
    if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerAudioBackend::Open() {
    if (open_) return true;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        ownsAudioSubsystem_ = true;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsAudioSubsystem_ = false;
        return false;
    }
    // Reads back what the device really uses; the resampler in Play depends on this format and
    // channel count.
    Mix_QuerySpec(&frequency_, &format_, &channels_);
    Mix_AllocateChannels(kMixChannels);
    channelVoice_.assign(kMixChannels, 0);
    channelClip_.assign(kMixChannels, nullptr);
    open_ = true;
    return true;
}

AudioVoice SdlMixerAudioBackend::Play(const std::shared_ptr<AudioClip>& clip, AudioPlayKind /*kind*/, bool loop,
                                      float volume, float pitch) {
    if (!open_ || !clip) return 0;
    // The cast from void is unchecked, so clip->decoded must hold this file's Decoded type.
    auto decoded = std::static_pointer_cast<Decoded>(clip->decoded);
    if (!decoded) {
        decoded = std::make_shared<Decoded>();
        SDL_RWops* rw = SDL_RWFromConstMem(clip->bytes().data(), static_cast<int>(clip->bytes().size()));
        // The 1 makes the mixer free rw, even on failure.
        decoded->chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!decoded->chunk) {
            Log::Warning("Audio clip {} could not be decoded: {}", clip->name(), Mix_GetError());
        }
        // Stored even when decoding failed, so a bad clip is tried and logged once and later plays
        // return 0.
        clip->decoded = decoded;
    }
    if (!decoded->chunk) return 0;
    Mix_Chunk* chunk = decoded->chunk;
    // Pitch is clamped to 0.1..3 and rounded to form the cache key: 1.25 becomes 125, and 1.004
    // becomes 100, which plays the original chunk.
    const int hundredths = static_cast<int>(std::lround(std::clamp(pitch, 0.1f, 3.0f) * 100.0f));
    // Only signed 16-bit samples are resampled; other formats play at their normal pitch.
    if (hundredths != 100 && format_ == AUDIO_S16SYS && channels_ > 0) {
        auto& entry = decoded->pitched[hundredths];
        if (!entry.first) {
            // Linear resampling of the decoded frames: a higher pitch plays fewer frames.
            const auto* src = reinterpret_cast<const std::int16_t*>(chunk->abuf);
            const std::size_t frames = chunk->alen / (sizeof(std::int16_t) * channels_);
            const double step = hundredths / 100.0;
            // At pitch 1.5, 44100 frames become 29400.
            const std::size_t outFrames = static_cast<std::size_t>(frames / step);
            entry.second.resize(outFrames * channels_ * sizeof(std::int16_t));
            auto* dst = reinterpret_cast<std::int16_t*>(entry.second.data());
            for (std::size_t i = 0; i < outFrames; ++i) {
                const double at = i * step;
                // At step 1.5, output frame 1 reads position 1.5 and blends frames 1 and 2
                // equally. The clamps keep both reads inside the clip.
                const std::size_t f = std::min(static_cast<std::size_t>(at), frames - 1);
                const std::size_t g = std::min(f + 1, frames - 1);
                const double w = at - static_cast<double>(f);
                for (int c = 0; c < channels_; ++c) {
                    const double v = src[f * channels_ + c] * (1.0 - w) + src[g * channels_ + c] * w;
                    dst[i * channels_ + c] = static_cast<std::int16_t>(v);
                }
            }
            entry.first = Mix_QuickLoad_RAW(entry.second.data(), static_cast<Uint32>(entry.second.size()));
        }
        if (entry.first) chunk = entry.first;
    }
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelVoice_.size())) return 0;
    // A channel keeps the volume of its previous sound, so it is set on every play.
    Mix_Volume(channel, VolumeOf(volume));
    const AudioVoice voice = NewVoice();
    channelVoice_[channel] = voice;
    // Releases the clip that used this channel before. Stop leaves the entry in place, so a
    // stopped clip is held until its channel is reused.
    channelClip_[channel] = clip;
    return voice;
}

int SdlMixerAudioBackend::ChannelOf(AudioVoice voice) const {
    // Stopped channels hold 0, so without this test voice 0 would match one of them.
    if (voice == 0) return -1;
    for (std::size_t c = 0; c < channelVoice_.size(); ++c) {
        if (channelVoice_[c] == voice) return static_cast<int>(c);
    }
    return -1;
}

void SdlMixerAudioBackend::Stop(AudioVoice voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoice_[channel] = 0;
}

bool SdlMixerAudioBackend::IsPlaying(AudioVoice voice) const {
    const int channel = ChannelOf(voice);
    // A sound that ends by itself leaves its number in the table, so the mixer has to be asked
    // too.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlMixerAudioBackend::SetVolume(AudioVoice voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, VolumeOf(volume));
}

void SdlMixerAudioBackend::StopAll() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    std::fill(channelVoice_.begin(), channelVoice_.end(), 0);
}

}  // namespace engine
