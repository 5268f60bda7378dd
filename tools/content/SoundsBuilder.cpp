/*
 * Computes short sine tones and wraps them as WAV bytes held in memory. A clip or note starts as a
 * list of tones, which Synthesise turns into samples and Wav into a finished file. Run sends the
 * clips and notes through Write and joins the results into one success flag. There is no random or
 * stored state, so the bytes depend only on the identifier or note position.
 */
#include "tools/content/SoundsBuilder.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace fs = std::filesystem;

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Tone {
  double frequency;  // Hz
  double seconds;
};

// Tones played one after the other, each with a short attack and an exponential decay.
std::vector<std::int16_t> Synthesise(const std::vector<Tone>& tones, double volume) {
  // Time restarts at 0 for each tone, so each one fades in on its own; tones are appended without
  // overlap or pause.
  std::vector<std::int16_t> samples;
  for (const Tone& tone : tones) {
    const int count = static_cast<int>(tone.seconds * SoundsBuilder::kSampleRate);
    for (int i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / SoundsBuilder::kSampleRate;
      // Full level is reached after 5 ms, and the decay ends at e^-4, about 2 %, whatever the
      // tone's length, so neighbouring tones meet near silence.
      const double attack = std::min(1.0, t / 0.005);
      const double decay = std::exp(-4.0 * t / tone.seconds);
      const double wave = std::sin(2 * kPi * tone.frequency * t) + 0.3 * std::sin(4 * kPi * tone.frequency * t);
      // The overtone of 0.3 lets the wave reach at most 1.3 in size; dividing by that keeps
      // samples within 16 bits for volumes up to 1.
      samples.push_back(static_cast<std::int16_t>(std::lround(volume * attack * decay * wave / 1.3 * 32767.0)));
    }
  }
  return samples;
}

std::vector<std::uint8_t> Wav(const std::vector<std::int16_t>& samples) {
  // Two bytes per sample: 1,000 samples give 2,000 data bytes, a RIFF size of 2,036 and a file of
  // 2,044.
  const auto data = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<std::uint8_t> b;
  b.reserve(44 + data);
  auto text = [&](const char* s) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(s[i]));
  };
  auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
  auto u16 = [&](std::uint16_t v) { b.push_back(static_cast<std::uint8_t>(v)); b.push_back(static_cast<std::uint8_t>(v >> 8)); };
  text("RIFF");
  u32(36 + data);
  text("WAVE");
  text("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(SoundsBuilder::kSampleRate);
  // Bytes per second, then bytes per frame and bits per sample; all three follow from 16-bit mono
  // and must change together.
  u32(SoundsBuilder::kSampleRate * 2);
  u16(2);
  u16(16);
  text("data");
  u32(data);
  for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
  return b;
}

// A note of the major scale from C5, `step` steps up.
double ScaleFrequency(int step) {
  static constexpr int kSemitones[] = {0, 2, 4, 5, 7, 9, 11};
  // The step must not be negative. Step 9 is octave 1, entry 2: 4 + 12 = 16 semitones, about
  // 1318.5 Hz.
  const int octave = step / 7;
  const int semitone = kSemitones[step % 7] + 12 * octave;
  return 523.25 * std::pow(2.0, semitone / 12.0);
}

bool Write(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

std::vector<std::uint8_t> SoundsBuilder::Clip(AudioId id) {
  const int n = static_cast<int>(id);
  const std::string_view name = EnumName(id);
  // Each family has its own character; the number within it shifts the pitch.
  if (name.starts_with("Coins") || name == "NewCoins6")
    return Wav(Synthesise({{ScaleFrequency(4 + n % 5), 0.07}, {ScaleFrequency(9 + n % 5), 0.18}}, 0.6));
  if (name.starts_with("Pops")) return Wav(Synthesise({{300.0 + 40.0 * (n % 15), 0.09}}, 0.7));
  if (name.starts_with("Special") || name.starts_with("MagicChimes"))
    return Wav(Synthesise({{ScaleFrequency(n % 7), 0.12}, {ScaleFrequency(2 + n % 7), 0.12}, {ScaleFrequency(4 + n % 7), 0.3}}, 0.5));
  if (name == "Win" || name == "Confetti" || name == "CollectStars" || name == "PrizeWheelPrize")
    return Wav(Synthesise({{ScaleFrequency(0), 0.12}, {ScaleFrequency(2), 0.12}, {ScaleFrequency(4), 0.12}, {ScaleFrequency(7), 0.5}}, 0.55));
  if (name.starts_with("NewCountdown")) return Wav(Synthesise({{name == "NewCountdownGO" ? 880.0 : 440.0, 0.25}}, 0.6));
  // The first match wins, so NavigationBackward must be tested before the wider Navigation prefix
  // below.
  if (name.starts_with("NewPopupClose") || name == "NavigationBackward")
    return Wav(Synthesise({{660.0, 0.06}, {440.0, 0.1}}, 0.5));
  if (name.starts_with("Navigation")) return Wav(Synthesise({{440.0, 0.06}, {660.0, 0.1}}, 0.5));
  // Clicks and the rest: one short tick.
  return Wav(Synthesise({{700.0 + 20.0 * (n % 10), 0.06}}, 0.5));
}

std::vector<std::uint8_t> SoundsBuilder::Note(int index, bool forward) {
  // Falling index 0 is step 7 and index 7 is step 0, so both scales share the same eight pitches.
  const int step = forward ? index : kNotes - 1 - index;
  return Wav(Synthesise({{ScaleFrequency(step), 0.22}}, 0.55));
}

bool SoundsBuilder::Run(const fs::path& out) {
  bool ok = true;
  int written = 0;
  for (AudioId id : AllAudioIds()) {
    if (id == AudioId::None) continue;
    const fs::path path = out / "Audio" / (std::string(EnumName(id)) + ".wav");
    // Write stands before && so that one failure does not skip the remaining files.
    ok = Write(path, Clip(id)) && ok;
    ++written;
  }
  for (int i = 0; i < kNotes; ++i) {
    ok = Write(out / "Audio" / "Notes" / ("Forward" + std::to_string(i + 1) + ".wav"), Note(i, true)) && ok;
    ok = Write(out / "Audio" / "Notes" / ("Backward" + std::to_string(i + 1) + ".wav"), Note(i, false)) && ok;
  }
  if (!ok) std::fprintf(stderr, "content: sounds FAILED: a file could not be written\n");
  std::printf("content: %d sounds and %d letter notes\n", written, 2 * kNotes);
  return ok;
}
