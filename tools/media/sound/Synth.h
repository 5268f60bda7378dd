#pragma once
// A small synthesiser for the game's sounds: mono sample buffers at 44.1 kHz, made of tones with
// envelopes, bell partials, noise bursts and pitch glides, mixed and normalised below full scale
// so no clip ever clips. Deterministic for a given seed.
#include <cstdint>
#include <filesystem>
#include <vector>

class Synth {
 public:
  static constexpr int kRate = 44100;

  explicit Synth(float seconds) : samples_(static_cast<std::size_t>(seconds * kRate) + 1, 0.f) {}

  // A tone at `hz` starting at `at` seconds: a sine with `harmonics` overtones of falling strength,
  // attack `attack` s and exponential decay to -60 dB after `decay` s.
  void Tone(float at, float hz, float decay, float gain, int harmonics = 1, float attack = 0.004f);
  // A tone whose pitch glides from `fromHz` to `toHz` over its length.
  void Glide(float at, float fromHz, float toHz, float length, float gain, float attack = 0.005f);
  // A bell: inharmonic partials of `hz`, the upper ones dying faster.
  void Bell(float at, float hz, float decay, float gain);
  // A burst of noise, low-passed by `smooth` (0 bright .. 0.99 dull), `length` seconds long.
  void Noise(float at, float length, float gain, float smooth, std::uint64_t seed);
  // A held chord tone for pads: slow swell in and out over `length`, slightly detuned pair.
  void Pad(float at, float hz, float length, float gain);

  // Scales the buffer so its peak is `peak` (below 1) and fades the last few milliseconds out.
  void Normalise(float peak = 0.8f, bool fadeOut = true);
  // Mixes what runs past `loopSeconds` back onto the beginning (for seamless loops), then trims.
  void WrapTail(float loopSeconds);

  const std::vector<float>& samples() const { return samples_; }

  // 16-bit PCM mono WAV; throws std::runtime_error when the file cannot be written.
  void WriteWav(const std::filesystem::path& file) const;

 private:
  std::vector<float> samples_;
};
