// A sound: the encoded bytes of a WAV or OGG (Vorbis) file with its name, format and length. Clips are
// shared (std::shared_ptr) by the sources that play them; a backend decodes a clip once and keeps the
// decoded form for as long as the clip lives.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AudioFormat { Wav, Ogg };

class AudioClip {
public:
    // The built-in resource at `path` (without extension), or none when it is missing or is neither a
    // WAV nor an OGG file (logged as a warning).
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    // A clip from the bytes of a WAV or OGG file; none when they are neither.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::vector<std::uint8_t> bytes);

    const std::string& name() const { return name_; }
    AudioFormat format() const { return format_; }
    // Seconds of one play at pitch 1.
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    // The backend's decoded form of this clip (set by the backend that plays it).
    std::shared_ptr<void> decoded;

private:
    AudioClip() = default;
    static bool ReadWav(const std::vector<std::uint8_t>& b, AudioClip& clip);
    static bool ReadOgg(const std::vector<std::uint8_t>& b, AudioClip& clip);

    std::string name_;
    AudioFormat format_ = AudioFormat::Wav;
    float length_ = 0.0f;
    int frequency_ = 0;
    int channels_ = 0;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
