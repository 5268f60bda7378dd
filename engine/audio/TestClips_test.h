// Small WAV and Ogg files made in memory for the audio tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

namespace engine::testclips {

// A mono 16-bit WAV of `seconds` of silence at 8 kHz.
inline std::vector<std::uint8_t> Wav(float seconds) {
    const std::uint32_t rate = 8000, frames = static_cast<std::uint32_t>(seconds * rate), data = frames * 2;
    std::vector<std::uint8_t> b(44 + data, 0);
    auto put32 = [&](std::size_t at, std::uint32_t v) { for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF; };
    auto put16 = [&](std::size_t at, std::uint16_t v) { b[at] = v & 0xFF; b[at + 1] = v >> 8; };
    std::memcpy(b.data(), "RIFF", 4);
    put32(4, 36 + data);
    std::memcpy(b.data() + 8, "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, rate);
    put32(28, rate * 2);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(b.data() + 36, "data", 4);
    put32(40, data);
    return b;
}

// The first page of an Ogg Vorbis stream (identification header) and a last page with the granule.
inline std::vector<std::uint8_t> Ogg(std::uint32_t rate, std::uint64_t samples) {
    std::vector<std::uint8_t> b(27 + 1 + 30, 0);
    std::memcpy(b.data(), "OggS", 4);
    b[26] = 1;   // one segment
    b[27] = 30;  // of 30 bytes
    b[28] = 1;
    std::memcpy(b.data() + 29, "vorbis", 6);
    b[28 + 11] = 2;  // channels
    for (int i = 0; i < 4; ++i) b[28 + 12 + i] = (rate >> (8 * i)) & 0xFF;
    std::vector<std::uint8_t> last(27, 0);
    std::memcpy(last.data(), "OggS", 4);
    for (int i = 0; i < 8; ++i) last[6 + i] = (samples >> (8 * i)) & 0xFF;
    b.insert(b.end(), last.begin(), last.end());
    return b;
}

}  // namespace engine::testclips
