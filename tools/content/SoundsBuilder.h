#pragma once
// Synthesises the game's sounds as WAV files: one clip "Audio/{name}" for every sound identifier, and
// the letter notes "Audio/Notes/Forward{1..8}" (a rising scale) and "Audio/Notes/Backward{1..8}" (the
// same scale falling). Deterministic: the same bytes on every run.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "game/core/AudioId.h"

class SoundsBuilder {
 public:
  static constexpr int kSampleRate = 22050;
  static constexpr int kNotes = 8;

  // The WAV bytes of one identifier's clip.
  static std::vector<std::uint8_t> Clip(AudioId id);
  // The WAV bytes of letter note `index` (0-based) of the rising or falling scale.
  static std::vector<std::uint8_t> Note(int index, bool forward);
  // Writes every clip; false (printed to stderr) when a file cannot be written.
  static bool Run(const std::filesystem::path& out);
};
