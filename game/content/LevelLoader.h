#pragma once
// Reads crossword levels: the built-in pack of a language (the levels one after another in
// "LanguageData/{L}/{L}" and where each begins in "LanguageData/{L}/{L}_offsets", 32-bit
// little-endian), kept in memory for the last language asked; and the text forms in which a binary
// level travels in files and remote records ("base64encoded|<Base64>", or "<Base64>|...").
// Decoding is LevelCodec's. Any thread: the cached pack is guarded by a mutex.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/content/Level.h"
#include "game/core/Language.h"

class LevelLoader {
 public:
  static constexpr std::string_view kBase64Mark = "base64encoded|";

  // Level n of the language's built-in pack (n from 1). Loads the pack when another language (or
  // none) is cached. Throws for a missing pack, a number outside it, or a level that does not decode.
  static Level LoadLevel(Language lang, int levelNumber);
  // The number of levels of the language's pack (loaded when not cached).
  static int NumberOfLevels(Language lang);
  // Forgets the cached pack.
  static void Clear();

  // The bytes of a level, either version; throws LevelFormatError.
  static Level FromBytes(Language language, std::span<const std::uint8_t> bytes);

  // A level file: its text form when it holds a "|", else its raw bytes. A file that does not exist
  // gives none quietly; any other failure (a missing folder, bad Base64, bytes that do not decode)
  // is reported and gives none. The level records the level set's name.
  static std::optional<Level> FromFile(Language lang, const std::filesystem::path& path, std::string_view levelsetName);
  // The same for a text that is given; a text without "|" has no level and is reported.
  static std::optional<Level> FromText(Language lang, std::string_view text, std::string_view levelsetName);
  // Every "base64encoded|" removed, quotes trimmed from both ends, Base64-decoded and decoded.
  // Throws (LevelFormatError) on any failure.
  static Level FromBase64(std::string_view levelBinary, Language lang);

 private:
  static Level ExtractSingleLevel(Language lang, int levelNumber);
};
