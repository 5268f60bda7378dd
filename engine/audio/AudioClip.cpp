/*
 * Recognises WAV and Ogg Vorbis data by its tags and reads channels, rate and length from the
 * headers without decoding samples. Load fetches the bytes and passes them to FromBytes, which
 * picks the reader and keeps the encoded bytes only if it succeeds.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

// Little-endian: 40 1F 00 00 gives 0x1F40, or 8000. There is no bounds check, so callers first
// make sure that four bytes are there.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
// The length test comes first, so a file too short for the tag just doesn't match.
bool Tag(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
    const std::size_t n = std::strlen(tag);
    return at + n <= b.size() && std::memcmp(b.data() + at, tag, n) == 0;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    auto bytes = Resources::LoadBytes(path);
    if (!bytes) {
        Log::Warning("Audio clip not found: {}", std::string(path));
        return nullptr;
    }
    auto clip = FromBytes(std::string(path), std::move(*bytes));
    if (!clip) Log::Warning("Audio clip is neither WAV nor OGG: {}", std::string(path));
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::vector<std::uint8_t> bytes) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    bool ok = false;
    if (Tag(bytes, 0, "RIFF") && Tag(bytes, 8, "WAVE")) {
        clip->format_ = AudioFormat::Wav;
        ok = ReadWav(bytes, *clip);
    } else if (Tag(bytes, 0, "OggS")) {
        clip->format_ = AudioFormat::Ogg;
        ok = ReadOgg(bytes, *clip);
    }
    if (!ok) return nullptr;
    // Moved only now, because the readers work on this buffer.
    clip->bytes_ = std::move(bytes);
    return clip;
}

// RIFF chunks: "fmt " gives channels, rate and block size; "data" the sample bytes.
bool AudioClip::ReadWav(const std::vector<std::uint8_t>& b, AudioClip& clip) {
    // Chunks start after the 12 bytes of "RIFF", size and "WAVE".
    std::size_t at = 12;
    std::uint32_t blockAlign = 0;
    std::uint32_t dataBytes = 0;
    bool haveFmt = false, haveData = false;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = U32(b, at + 4);
        if (Tag(b, at, "fmt ") && size >= 16 && at + 8 + 16 <= b.size()) {
            clip.channels_ = U16(b, at + 10);
            clip.frequency_ = static_cast<int>(U32(b, at + 12));
            blockAlign = U16(b, at + 20);
            haveFmt = true;
        } else if (Tag(b, at, "data")) {
            const std::size_t available = b.size() - (at + 8);
            // A truncated file counts only the bytes it really has.
            dataBytes = static_cast<std::uint32_t>(size < available ? size : available);
            haveData = true;
        }
        // Chunks are padded to an even length: one of size 5 at 12 is followed by the next at 26.
        // The check below ends the loop if the sum wraps.
        const std::size_t next = at + 8 + static_cast<std::size_t>(size) + (size & 1u);
        if (next <= at) break;
        at = next;
    }
    if (!haveFmt || !haveData || clip.frequency_ <= 0 || blockAlign == 0 || clip.channels_ <= 0) return false;
    // Whole blocks only: 8000 bytes in 2-byte blocks are 4000 frames, 0.5 s at 8000 Hz.
    clip.length_ = static_cast<float>(dataBytes / blockAlign) / static_cast<float>(clip.frequency_);
    return true;
}

// Ogg pages: the first packet is the Vorbis identification header (channels, rate); the granule
// position of the last page is the number of samples per channel.
bool AudioClip::ReadOgg(const std::vector<std::uint8_t>& b, AudioClip& clip) {
    if (b.size() < 28) return false;
    const std::size_t segments = b[26];
    // The segment table follows the 27-byte page header, so with one segment the packet starts at
    // 28.
    const std::size_t packet = 27 + segments;
    if (packet + 16 > b.size() || b[packet] != 1 || !Tag(b, packet + 1, "vorbis")) return false;
    clip.channels_ = b[packet + 11];
    clip.frequency_ = static_cast<int>(U32(b, packet + 12));
    if (clip.frequency_ <= 0 || clip.channels_ <= 0) return false;
    std::uint64_t granule = 0;
    // Searches backwards from the last place a page header fits, so the first match is the last
    // page.
    for (std::size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
        if (Tag(b, at, "OggS") && at + 14 <= b.size()) {
            granule = static_cast<std::uint64_t>(U32(b, at + 6)) | static_cast<std::uint64_t>(U32(b, at + 10)) << 32;
            break;
        }
        // Tested before the decrement, since an unsigned index can't go below zero.
        if (at == 0) break;
    }
    clip.length_ = static_cast<float>(static_cast<double>(granule) / clip.frequency_);
    return true;
}

}  // namespace engine
