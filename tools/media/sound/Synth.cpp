/*
 * Mixes synthesised voices into one shared sample buffer and saves it as a WAV file. Tone, Glide,
 * Noise and Pad add to what samples_ already holds, so voices may overlap, and they stop at the
 * buffer's end instead of growing it; Bell is built from Tone. Normalise belongs after the last
 * voice because it scales by the peak of the finished mix, and after WrapTail, whose folding can
 * raise that peak. WriteWav only reads the buffer.
 */
#include "tools/media/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace {

constexpr float kTau = 6.28318530718f;

// Advances the caller's state through the reference, so repeated calls give a reproducible
// sequence for one starting seed.
std::uint64_t Next(std::uint64_t& s) {
  std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Low byte first, as WAV requires, whatever the byte order of the host.
void Put16(std::ofstream& out, std::uint16_t v) { out.put(static_cast<char>(v & 0xFF)).put(static_cast<char>(v >> 8)); }
void Put32(std::ofstream& out, std::uint32_t v) {
  Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  Put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

void Synth::Tone(float at, float hz, float decay, float gain, int harmonics, float attack) {
  const std::size_t start = static_cast<std::size_t>(at * kRate);
  const std::size_t count = static_cast<std::size_t>(decay * kRate);
  // ln(1000) spread over the decay brings the envelope to 1/1000, which is -60 dB, just where the
  // loop stops.
  const float k = std::log(1000.f) / (decay * kRate);
  const float step = kTau * hz / kRate;
  for (std::size_t i = 0; i < count && start + i < samples_.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float env = std::min(1.f, t / attack) * std::exp(-k * static_cast<float>(i));
    const float ph = step * static_cast<float>(i);
    float v = 0;
    // One harmonic is the plain sine; three add the second at 1/4 and the third at 1/9 strength.
    for (int h = 1; h <= harmonics; ++h) v += std::sin(ph * h) / static_cast<float>(h * h);
    samples_[start + i] += v * env * gain;
  }
}

void Synth::Glide(float at, float fromHz, float toHz, float length, float gain, float attack) {
  const std::size_t start = static_cast<std::size_t>(at * kRate);
  const std::size_t count = static_cast<std::size_t>(length * kRate);
  float phase = 0;
  for (std::size_t i = 0; i < count && start + i < samples_.size(); ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(count);
    // Interpolates by ratio, so equal times cover equal musical intervals: 300 to 1200 Hz passes
    // 600 halfway. Both frequencies must be above zero.
    const float hz = fromHz * std::pow(toHz / fromHz, u);
    // The phase is summed sample by sample because the pitch changes; multiplying the current
    // pitch by the time would bend it wrongly.
    phase += kTau * hz / kRate;
    const float t = static_cast<float>(i) / kRate;
    const float env = std::min(1.f, t / attack) * (1.f - u) * (1.f - u);
    samples_[start + i] += std::sin(phase) * env * gain;
  }
}

void Synth::Bell(float at, float hz, float decay, float gain) {
  static constexpr float ratios[] = {1.f, 2.01f, 2.76f, 4.07f, 5.4f};
  static constexpr float gains[] = {1.f, 0.5f, 0.35f, 0.2f, 0.12f};
  for (int p = 0; p < 5; ++p) Tone(at, hz * ratios[p], decay / (1.f + p * 0.8f), gain * gains[p], 1, 0.002f);
}

void Synth::Noise(float at, float length, float gain, float smooth, std::uint64_t seed) {
  const std::size_t start = static_cast<std::size_t>(at * kRate);
  const std::size_t count = static_cast<std::size_t>(length * kRate);
  float y = 0;
  for (std::size_t i = 0; i < count && start + i < samples_.size(); ++i) {
    // Keeps the top 24 bits and maps them to -1 up to just below 1.
    const float white = static_cast<float>(Next(seed) >> 40) / 8388608.f - 1.f;
    y = y * smooth + white * (1.f - smooth);
    const float u = static_cast<float>(i) / static_cast<float>(count);
    const float env = std::min(1.f, u * 20.f) * (1.f - u) * (1.f - u);
    samples_[start + i] += y * env * gain;
  }
}

void Synth::Pad(float at, float hz, float length, float gain) {
  const std::size_t start = static_cast<std::size_t>(at * kRate);
  const std::size_t count = static_cast<std::size_t>(length * kRate);
  const float a = kTau * hz / kRate, b = a * 1.003f;
  for (std::size_t i = 0; i < count && start + i < samples_.size(); ++i) {
    const float n = static_cast<float>(i);
    const float u = n / static_cast<float>(count);
    // The squared sine is zero at both ends and full in the middle, so overlapping pads crossfade.
    const float env = std::sin(3.14159265f * u);
    const float v = std::sin(a * n) + std::sin(b * n) * 0.8f + std::sin(2.f * a * n) * 0.15f;
    samples_[start + i] += v * env * env * gain;
  }
}

void Synth::Normalise(float peak, bool fadeOut) {
  float m = 0;
  for (float v : samples_) m = std::max(m, std::fabs(v));
  // A silent buffer has no peak to divide by and stays as it is.
  if (m <= 0) return;
  const float k = peak / m;
  for (float& v : samples_) v *= k;
  if (!fadeOut) return;
  // 44100 / 200 gives 220 samples, about 5 ms; the very last sample is multiplied by 0. A loop
  // must skip this, or its seam would dip.
  const std::size_t fade = std::min<std::size_t>(samples_.size(), kRate / 200);
  for (std::size_t i = 0; i < fade; ++i) samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void Synth::WrapTail(float loopSeconds) {
  const std::size_t loop = static_cast<std::size_t>(loopSeconds * kRate);
  // The modulo lets a tail longer than the loop wrap repeatedly, so the loop must hold at least
  // one sample.
  for (std::size_t i = loop; i < samples_.size(); ++i) samples_[(i - loop) % loop] += samples_[i];
  samples_.resize(loop);
}

void Synth::WriteWav(const std::filesystem::path& file) const {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  const std::filesystem::path temp = file.string() + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    const std::uint32_t bytes = static_cast<std::uint32_t>(samples_.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 header bytes less 8 is 36, plus the data.
    Put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kRate);
    Put32(out, kRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, bytes);
    for (float v : samples_) {
      const float c = std::clamp(v, -1.f, 1.f);
      // The clamp above keeps the rounded value within -32767 to 32767, so it fits 16 bits.
      Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.f))));
    }
    if (!out) throw std::runtime_error("could not write " + temp.string());
  }
  // The block above has closed the stream, so its buffer is flushed before the file takes its
  // final name.
  std::filesystem::rename(temp, file);
}
