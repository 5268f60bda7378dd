#pragma once
// The binary level format, both versions: a pure codec from bytes to a Level and back, with no
// resource or file access, so the built-in pack loader, the Base64 wrappers and the content tool
// share one implementation.
//
// Version 1: W, H, N, N letter codes, then word records whose letters are 4-bit indices into the
// level letters. Version 2: 255, W, H, N, N letter codes, then word records whose letters are letter
// codes. A record's position is one byte when W*H <= 126 (255 = no cell, bit 7 = horizontal), else
// a 16-bit little-endian number (65535 = no cell, bit 15 = horizontal); the rest is the cell index.
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/content/Level.h"
#include "game/core/Language.h"

// Bytes that are not a level, or a level that cannot be written.
class LevelFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A decode either gives the level or says why not.
struct LevelDecodeResult {
  std::optional<Level> level;
  std::string error;
  explicit operator bool() const { return level.has_value(); }
};

class LevelCodec {
 public:
  static constexpr std::uint8_t kVersion2Mark = 255;
  // Boards of at most this many cells store a position in one byte.
  static constexpr int kMaxOneBytePositionCells = 126;

  // Never throws. Rejects: data shorter than its header, a record running past the end, a letter
  // code outside the language's table, a version-1 index beyond the level letters, and a placed
  // word any of whose cells lies outside the W x H board. The level keeps the bytes in ByteArray.
  static LevelDecodeResult Decode(Language language, std::span<const std::uint8_t> bytes);
  // The same, throwing LevelFormatError with the reason.
  static Level DecodeOrThrow(Language language, std::span<const std::uint8_t> bytes);

  // Version 2, the format of the built-in packs. Throws LevelFormatError for a level that cannot be
  // stored (a size above 255, a placed word outside the board, a word longer than 255 letters) and
  // LetterTableError for a letter outside the language's table.
  static std::vector<std::uint8_t> EncodeV2(const Level& level);
  // Version 1 (kept for reading old data; used by tests): additionally every word letter must be one
  // of the first 16 level letters, a word at most 15 letters long and the width at most 254.
  static std::vector<std::uint8_t> EncodeV1(const Level& level);
};
