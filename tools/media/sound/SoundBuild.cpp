#include "tools/media/sound/SoundBuild.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/core/AudioId.h"
#include "tools/media/ParallelJobs.h"

namespace {

float Note(int semitonesFromA4) { return 440.f * std::pow(2.f, semitonesFromA4 / 12.f); }

// The number at the end of a name ("Coins12" -> 12), 1 when there is none.
int Suffix(std::string_view name) {
  std::size_t i = name.size();
  while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') --i;
  return i < name.size() ? std::stoi(std::string(name.substr(i))) : 1;
}

bool Starts(std::string_view name, std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; }

// Pentatonic steps from C5, so any run of notes sounds pleasant.
float Pentatonic(int step) {
  static constexpr int kSteps[] = {0, 2, 4, 7, 9};
  const int octave = step / 5, degree = step % 5;
  return Note(3 + kSteps[degree] + 12 * octave);  // C5 = A4 + 3 semitones
}

}  // namespace

Synth SoundBuild::Effect(std::string_view name) {
  const int n = Suffix(name);
  const std::uint64_t seed = std::hash<std::string_view>{}(name) | 1;
  if (Starts(name, "Coins") || name == "NewCoins6") {
    // Bright coin chinks: two or three quick bell notes, higher for larger numbers.
    Synth s(0.6f);
    const float base = Pentatonic(7 + n % 5);
    s.Bell(0.f, base, 0.35f, 0.6f);
    s.Bell(0.07f, base * 1.5f, 0.4f, 0.5f);
    if (n % 2 == 0 || name == "NewCoins6") s.Bell(0.14f, base * 2.f, 0.35f, 0.35f);
    s.Normalise();
    return s;
  }
  if (Starts(name, "Pops")) {
    // A bubble pop: a short downward pitch blip with a tiny click.
    Synth s(0.2f);
    const float hz = 500.f + 60.f * n;
    s.Glide(0.f, hz * 1.8f, hz, 0.09f, 0.8f, 0.002f);
    s.Noise(0.f, 0.015f, 0.2f, 0.3f, seed);
    s.Normalise(0.75f);
    return s;
  }
  if (Starts(name, "SpecialClick")) {
    Synth s(0.15f);
    s.Tone(0.f, 1400.f + 200.f * n, 0.06f, 0.7f, 2, 0.001f);
    s.Noise(0.f, 0.01f, 0.3f, 0.2f, seed);
    s.Normalise(0.7f);
    return s;
  }
  if (Starts(name, "Special")) {
    // Sparkles: a rising arpeggio of bells, each identifier its own length and key.
    Synth s(1.2f);
    const int notes = 3 + n % 4;
    const int root = n % 5;
    for (int i = 0; i < notes; ++i) s.Bell(0.06f * i, Pentatonic(5 + root + i), 0.5f, 0.5f);
    s.Noise(0.f, 0.25f, 0.05f, 0.1f, seed);
    s.Normalise();
    return s;
  }
  if (Starts(name, "MagicChimes")) {
    Synth s(1.6f);
    for (int i = 0; i < 5 + n % 3; ++i) s.Bell(0.05f * i, Pentatonic(10 - i + n % 4), 0.9f, 0.4f);
    s.Normalise();
    return s;
  }
  if (Starts(name, "Dices")) {
    // Dice rattling: a handful of dull clicks.
    Synth s(0.5f);
    for (int i = 0; i < 5 + n % 4; ++i) {
      s.Noise(0.045f * i + 0.01f * (i % 3), 0.03f, 0.6f, 0.6f, seed + i);
      s.Tone(0.045f * i, 900.f + 130.f * (i % 4), 0.04f, 0.3f, 2, 0.001f);
    }
    s.Normalise(0.7f);
    return s;
  }
  if (name == "CardsShuffle103") {
    Synth s(0.6f);
    for (int i = 0; i < 14; ++i) s.Noise(0.035f * i, 0.05f, 0.5f, 0.15f, seed + i);
    s.Normalise(0.6f);
    return s;
  }
  if (name == "Confetti") {
    Synth s(1.0f);
    s.Glide(0.f, 900.f, 300.f, 0.08f, 0.6f, 0.001f);
    s.Noise(0.f, 0.12f, 0.6f, 0.2f, seed);
    for (int i = 0; i < 6; ++i) s.Bell(0.08f + 0.05f * i, Pentatonic(10 + (i * 3) % 7), 0.4f, 0.25f);
    s.Normalise();
    return s;
  }
  if (Starts(name, "UITight")) {
    Synth s(0.12f);
    s.Tone(0.f, 1800.f + 150.f * (n % 5), 0.05f, 0.6f, 1, 0.001f);
    s.Tone(0.f, 300.f, 0.03f, 0.3f, 1, 0.001f);
    s.Normalise(0.6f);
    return s;
  }
  if (name == "PrizeWheelPrize" || name == "Win") {
    // A short fanfare: a major arpeggio ending on a held chord.
    Synth s(1.8f);
    const int steps[] = {0, 4, 7, 12};
    for (int i = 0; i < 4; ++i) s.Tone(0.12f * i, Note(3 + steps[i]), 0.5f, 0.45f, 3, 0.005f);
    for (int st : {12, 16, 19}) s.Tone(0.5f, Note(3 + st), 1.2f, 0.3f, 3, 0.01f);
    s.Bell(0.5f, Note(3 + 24), 1.f, 0.25f);
    s.Normalise();
    return s;
  }
  if (name == "FantasyPotionAlchemy09") {
    Synth s(1.2f);
    for (int i = 0; i < 8; ++i) s.Glide(0.09f * i, 300.f + 70.f * ((i * 5) % 7), 700.f + 90.f * (i % 3), 0.08f, 0.4f, 0.002f);
    for (int i = 0; i < 4; ++i) s.Bell(0.5f + 0.08f * i, Pentatonic(8 + i), 0.5f, 0.3f);
    s.Normalise();
    return s;
  }
  if (name == "NewReviveHeal2" || name == "NewReviveHeal3") {
    Synth s(1.4f);
    s.Glide(0.f, 300.f, 1200.f, 0.7f, 0.5f, 0.05f);
    for (int i = 0; i < 6; ++i) s.Bell(0.1f * i, Pentatonic(6 + i + (n == 3 ? 2 : 0)), 0.6f, 0.3f);
    s.Normalise();
    return s;
  }
  if (name == "NewCountdown") {
    Synth s(0.3f);
    s.Tone(0.f, 880.f, 0.22f, 0.6f, 3, 0.003f);
    s.Normalise(0.7f);
    return s;
  }
  if (name == "NewCountdownGO") {
    Synth s(0.9f);
    for (int st : {15, 19, 22}) s.Tone(0.f, Note(st), 0.7f, 0.4f, 3, 0.004f);
    s.Normalise();
    return s;
  }
  if (name == "CollectStars") {
    Synth s(1.2f);
    for (int i = 0; i < 8; ++i) s.Bell(0.05f * i, Pentatonic(8 + i), 0.45f, 0.35f);
    s.Normalise();
    return s;
  }
  if (name == "NewPopupClose" || name == "NewPopupClose2" || name == "NavigationBackward") {
    // A soft falling "whup".
    Synth s(0.25f);
    s.Glide(0.f, name == "NewPopupClose" ? 700.f : 600.f, 260.f, 0.16f, 0.7f, 0.003f);
    s.Noise(0.f, 0.08f, 0.1f, 0.85f, seed);
    s.Normalise(0.7f);
    return s;
  }
  if (name == "NavigationForward") {
    Synth s(0.25f);
    s.Glide(0.f, 320.f, 760.f, 0.16f, 0.7f, 0.003f);
    s.Normalise(0.7f);
    return s;
  }
  if (name == "NavigationTransition") {
    Synth s(0.5f);
    s.Noise(0.f, 0.45f, 0.7f, 0.92f, seed);
    s.Noise(0.05f, 0.35f, 0.3f, 0.7f, seed + 1);
    s.Normalise(0.6f);
    return s;
  }
  // Clicks of buttons (NewClick, NewFantasyClick2) and anything else: a soft wooden tick.
  Synth s(0.15f);
  s.Tone(0.f, name == "NewFantasyClick2" ? Note(15) : 1200.f, 0.07f, 0.7f, 3, 0.001f);
  s.Tone(0.f, 220.f, 0.04f, 0.4f, 1, 0.001f);
  s.Normalise(0.65f);
  return s;
}

Synth SoundBuild::LetterNote(int n, bool forward) {
  // Marimba-like notes up the pentatonic scale; a released letter's note bends down a little.
  Synth s(0.6f);
  const float hz = Pentatonic(n - 1);
  if (forward) {
    s.Tone(0.f, hz, 0.45f, 0.6f, 1, 0.002f);
    s.Tone(0.f, hz * 4.f, 0.08f, 0.2f, 1, 0.001f);
  } else {
    s.Glide(0.f, hz, hz * 0.94f, 0.35f, 0.6f, 0.002f);
    s.Tone(0.f, hz * 2.f, 0.1f, 0.12f, 1, 0.001f);
  }
  s.Normalise(0.7f);
  return s;
}

Synth SoundBuild::Music() {
  // A calm loop: four pad chords (I - vi - IV - V) of four seconds, with a slow bell melody.
  Synth s(kMusicSeconds + 4.f);
  const int chords[4][3] = {{-9, -5, -2}, {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}};
  const int bass[4] = {-21, -24, -28, -26};
  for (int c = 0; c < 4; ++c) {
    const float at = c * 4.f;
    for (int t : chords[c]) s.Pad(at, Note(t), 5.f, 0.18f);
    s.Pad(at, Note(bass[c]), 5.f, 0.22f);
    // Semitones above C5, on the chord of the bar.
    const int melody[4][4] = {{0, 4, 7, 4}, {0, 4, 9, 7}, {0, 5, 9, 5}, {2, 7, 11, 14}};
    for (int i = 0; i < 4; ++i) s.Bell(at + 0.5f + i * 0.9f, Note(3 + melody[c][i]), 1.6f, 0.08f);
  }
  s.WrapTail(kMusicSeconds);
  s.Normalise(0.5f, false);
  return s;
}

void SoundBuild::Run(const std::filesystem::path& resources, unsigned threads) {
  const std::filesystem::path audio = resources / "Audio";
  std::vector<std::function<void()>> jobs;
  for (AudioId id : AllAudioIds()) {
    if (id == AudioId::None) continue;
    const std::string name(EnumName(id));
    jobs.push_back([=] { Effect(name).WriteWav(audio / (name + ".wav")); });
  }
  for (int n = 1; n <= kLetterNotes; ++n) {
    jobs.push_back([=] {
      LetterNote(n, true).WriteWav(audio / "Notes" / ("Forward" + std::to_string(n) + ".wav"));
      LetterNote(n, false).WriteWav(audio / "Notes" / ("Backward" + std::to_string(n) + ".wav"));
    });
  }
  jobs.push_back([=] { Music().WriteWav(audio / "Music.wav"); });
  RunParallel(jobs, threads);
}
