#pragma once
// Builds the game's sounds into the resources: "Audio/{AudioId name}" for every sound identifier,
// the letter notes "Audio/Notes/Forward{n}" (rising) and "Audio/Notes/Backward{n}" (falling) for n
// from 1 to kLetterNotes, and the looped music "Audio/Music". All synthesised, 16-bit mono WAV.
#include <filesystem>
#include <string_view>

#include "tools/media/sound/Synth.h"

class SoundBuild {
 public:
  static constexpr int kLetterNotes = 8;
  static constexpr float kMusicSeconds = 16.f;

  // The clip of one identifier by its name ("NewClick", "Coins4", ...).
  static Synth Effect(std::string_view name);
  static Synth LetterNote(int n, bool forward);
  static Synth Music();

  // Throws std::runtime_error when a clip cannot be written.
  static void Run(const std::filesystem::path& resources, unsigned threads);
};
