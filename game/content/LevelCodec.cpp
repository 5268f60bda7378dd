/*
 * Converts levels to and from two byte layouts. DecodeOrThrow picks a decoder by the first byte;
 * both decoders read the header and letters, build the Level, then read word records until the
 * bytes run out, since no word count is stored. Reads go through the bounds-checked Reader, and
 * ReadPosition and WritePosition mirror each other for both versions. The encoders build their
 * output locally, so a level they refuse yields an exception and no partial bytes.
 */
#include "game/content/LevelCodec.h"

#include <utility>

#include "game/content/CharsLookup.h"
#include "game/content/LetterText.h"

namespace {

// Forward cursor over bytes it does not own; the caller's buffer must outlive it.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool AtEnd() const { return pos_ >= bytes_.size(); }
  // Cannot wrap below zero, because Byte advances pos_ only after checking that a byte is left.
  std::size_t Remaining() const { return bytes_.size() - pos_; }
  std::uint8_t Byte(const char* what) {
    if (AtEnd()) throw LevelFormatError(std::string("level data ends inside ") + what);
    return bytes_[pos_++];
  }
  // Lets a decoder reject a cut run of bytes before it starts on it; nothing is consumed.
  void Need(std::size_t count, const char* what) const {
    if (Remaining() < count) throw LevelFormatError(std::string("level data ends inside ") + what);
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// The defaults describe a word without a cell, which is what ReadPosition returns for the all-ones
// mark.
struct Position {
  bool placed = false;
  Direction direction = Direction::None;
  std::int32_t x = -1;
  std::int32_t y = -1;
};

// Reader and writer must share this test, as the data does not say which width was used. At the
// limit the highest cell is 125, or 0xFD with the horizontal bit, so it never equals the 0xFF
// mark.
bool OneBytePositions(int width, int height) { return width * height <= LevelCodec::kMaxOneBytePositionCells; }

Position ReadPosition(Reader& in, int width, int height) {
  Position p;
  std::uint32_t cell;
  if (OneBytePositions(width, height)) {
    const std::uint8_t b = in.Byte("a word position");
    // The mark has to be tested before the bits are split, or it would read as horizontal at cell
    // 127.
    if (b == 0xFF) return p;
    p.direction = (b & 0x80) ? Direction::Horizontal : Direction::Vertical;
    cell = b & 0x7F;
  } else {
    in.Need(2, "a word position");
    // The low byte is read in its own statement so that the order of the two reads is fixed. Bytes
    // 0x05 0x80 give 0x8005, horizontal at cell 5.
    const std::uint16_t lo = in.Byte("a word position");
    const std::uint16_t v = static_cast<std::uint16_t>(lo | (in.Byte("a word position") << 8));
    if (v == 0xFFFF) return p;
    p.direction = (v & 0x8000) ? Direction::Horizontal : Direction::Vertical;
    cell = v & 0x7FFF;
  }
  p.placed = true;
  // Avoids dividing by zero. The x set here is at least 0, so CheckInsideBoard then rejects the
  // word on a board of width 0.
  if (width == 0) {
    p.x = static_cast<std::int32_t>(cell);
    p.y = 0;
  } else {
    p.x = static_cast<std::int32_t>(cell % width);
    p.y = static_cast<std::int32_t>(cell / width);
  }
  return p;
}

// Checks the last cell of a word, which also covers its start. Three letters across from x = 1 end
// at 1 + 3 - 1 = 3, outside a board 3 wide.
void CheckInsideBoard(const Position& p, std::size_t length, int width, int height) {
  if (!p.placed) return;
  const auto len = static_cast<std::int64_t>(length);
  // An empty word counts as one cell, so its start must still lie on the board.
  const std::int64_t lastX = p.direction == Direction::Horizontal ? p.x + std::max<std::int64_t>(len, 1) - 1 : p.x;
  const std::int64_t lastY = p.direction == Direction::Vertical ? p.y + std::max<std::int64_t>(len, 1) - 1 : p.y;
  if (lastX >= width || lastY >= height)
    throw LevelFormatError("a placed word at (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                           ") leaves the " + std::to_string(width) + "x" + std::to_string(height) + " board");
}

Word MakeWord(const std::u32string& value, const Position& p, Language language) {
  return Word(LetterText::ToUtf8(value), p.direction, p.x, p.y, language);
}

// Decodes the layout whose words are indices into the level letters, packed two to a byte.
Level DecodeV1(Language language, std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 3) throw LevelFormatError("level data shorter than its header");
  Reader in(bytes);
  const int width = in.Byte("the header");
  const int height = in.Byte("the header");
  const std::size_t n = in.Byte("the header");
  in.Need(n, "the level letters");
  std::u32string letters;
  for (std::size_t i = 0; i < n; ++i) letters.push_back(CharsLookup::GetChar(language, in.Byte("the level letters")));
  // Built before the words are read because the indices refer to level.letters, the upper-cased
  // copy made by the constructor.
  Level level(language, letters, width, height);
  level.ByteArray.assign(bytes.begin(), bytes.end());
  while (!in.AtEnd()) {
    const Position p = ReadPosition(in, width, height);
    const std::uint8_t head = in.Byte("a word record");
    const std::size_t length = head >> 4;
    // The head byte already holds the first index, so length - 1 indices remain, two to a byte,
    // which rounds up to length / 2 bytes: 1 for length 3, 2 for length 4.
    in.Need(length / 2, "a word record");
    std::u32string value;
    std::uint8_t current = head;
    for (std::size_t i = 0; i < length; ++i) {
      std::size_t index;
      // Even positions take the low half of the current byte; odd ones fetch the next byte and
      // take its high half. With letters CAT, bytes 0x31 0x02 mean length 3 and indices 1, 0, 2:
      // ACT.
      if (i % 2 == 0) {
        index = current & 0x0F;
      } else {
        current = in.Byte("a word record");
        index = current >> 4;
      }
      // Four bits can express up to 15, which may exceed a shorter letter list.
      if (index >= level.letters.size())
        throw LevelFormatError("letter index " + std::to_string(index) + " beyond the level letters");
      value.push_back(level.letters[index]);
    }
    CheckInsideBoard(p, length, width, height);
    level.Add(MakeWord(value, p, language));
  }
  return level;
}

// Decodes the layout whose words carry their own letter codes, so a word may use letters that are
// not among the level letters.
Level DecodeV2(Language language, std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 4) throw LevelFormatError("level data shorter than its header");
  Reader in(bytes);
  // Skips the version mark that DecodeOrThrow has already tested.
  in.Byte("the header");
  const int width = in.Byte("the header");
  const int height = in.Byte("the header");
  const std::size_t n = in.Byte("the header");
  in.Need(n, "the level letters");
  std::u32string letters;
  for (std::size_t i = 0; i < n; ++i) letters.push_back(CharsLookup::GetChar(language, in.Byte("the level letters")));
  Level level(language, letters, width, height);
  level.ByteArray.assign(bytes.begin(), bytes.end());
  while (!in.AtEnd()) {
    const Position p = ReadPosition(in, width, height);
    const std::size_t length = in.Byte("a word record");
    in.Need(length, "a word record");
    std::u32string value;
    for (std::size_t i = 0; i < length; ++i) value.push_back(CharsLookup::GetChar(language, in.Byte("a word record")));
    CheckInsideBoard(p, length, width, height);
    level.Add(MakeWord(value, p, language));
  }
  return level;
}

// Each of these values is stored in one byte. The Level constructor masks the sizes, but the
// fields are public and may have been changed since.
void CheckSize(const Level& level) {
  if (level.Width < 0 || level.Width > 255 || level.Height < 0 || level.Height > 255)
    throw LevelFormatError("a board side above 255 cannot be stored");
  if (level.letters.size() > 255) throw LevelFormatError("more than 255 level letters cannot be stored");
}

// Must write exactly what ReadPosition expects for the same board size, as a wrong byte count
// would shift every later record.
void WritePosition(std::vector<std::uint8_t>& out, const Word& word, std::size_t length, int width, int height) {
  const bool one = OneBytePositions(width, height);
  if (!word.IsPlaced()) {
    out.push_back(0xFF);
    if (!one) out.push_back(0xFF);
    return;
  }
  Position p{true, word.Direction, word.X, word.Y};
  if (word.X >= width || word.Y >= height) throw LevelFormatError("a placed word starts outside the board");
  CheckInsideBoard(p, length, width, height);
  // Row-major index: (1, 2) on a board 3 wide is 2 * 3 + 1 = 7.
  const std::uint32_t cell = static_cast<std::uint32_t>(word.Y) * width + word.X;
  const bool horizontal = word.Direction == Direction::Horizontal;
  if (one) {
    out.push_back(static_cast<std::uint8_t>(cell | (horizontal ? 0x80 : 0)));
  } else {
    // Cell 32767 with the horizontal bit would become 65535, the mark for no cell, and larger
    // cells would run into the direction bit.
    if (cell > 0x7FFF || (horizontal && cell == 0x7FFF))
      throw LevelFormatError("a cell index above 32766 cannot be stored");
    const std::uint16_t v = static_cast<std::uint16_t>(cell | (horizontal ? 0x8000 : 0));
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  }
}

}  // namespace

// Wraps DecodeOrThrow, turning an exception into its message; error stays empty on success.
LevelDecodeResult LevelCodec::Decode(Language language, std::span<const std::uint8_t> bytes) {
  LevelDecodeResult result;
  try {
    result.level = DecodeOrThrow(language, bytes);
  } catch (const std::exception& e) {
    result.level.reset();
    result.error = e.what();
  }
  return result;
}

// Letter table and code point errors are rethrown as LevelFormatError, so callers have one type to
// catch for bad data.
Level LevelCodec::DecodeOrThrow(Language language, std::span<const std::uint8_t> bytes) {
  try {
    // Empty input falls through to DecodeV1, whose header check rejects it.
    if (!bytes.empty() && bytes[0] == kVersion2Mark) return DecodeV2(language, bytes);
    return DecodeV1(language, bytes);
  } catch (const LetterTableError& e) {
    throw LevelFormatError(e.what());
  } catch (const std::invalid_argument& e) {
    throw LevelFormatError(e.what());
  }
}

std::vector<std::uint8_t> LevelCodec::EncodeV2(const Level& level) {
  CheckSize(level);
  std::vector<std::uint8_t> out;
  out.push_back(kVersion2Mark);
  out.push_back(static_cast<std::uint8_t>(level.Width));
  out.push_back(static_cast<std::uint8_t>(level.Height));
  out.push_back(static_cast<std::uint8_t>(level.letters.size()));
  for (char32_t c : level.letters) out.push_back(CharsLookup::GetByte(level.Language, c));
  for (const Word& word : level.words) {
    // Lengths count letters, not bytes: "kış" is 3 letters but 5 bytes of UTF-8.
    const std::u32string value = LetterText::ToCodePoints(word.Value);
    if (value.size() > 255) throw LevelFormatError("a word longer than 255 letters cannot be stored");
    WritePosition(out, word, value.size(), level.Width, level.Height);
    out.push_back(static_cast<std::uint8_t>(value.size()));
    for (char32_t c : value) out.push_back(CharsLookup::GetByte(level.Language, c));
  }
  return out;
}

std::vector<std::uint8_t> LevelCodec::EncodeV1(const Level& level) {
  CheckSize(level);
  // A first byte of 255 would make the decoder take the data for version 2.
  if (level.Width == kVersion2Mark) throw LevelFormatError("a version-1 level is at most 254 cells wide");
  std::vector<std::uint8_t> out;
  out.push_back(static_cast<std::uint8_t>(level.Width));
  out.push_back(static_cast<std::uint8_t>(level.Height));
  out.push_back(static_cast<std::uint8_t>(level.letters.size()));
  for (char32_t c : level.letters) out.push_back(CharsLookup::GetByte(level.Language, c));
  // An index has four bits, so it can address positions 0 to 15.
  const std::u32string_view first16 =
      std::u32string_view(level.letters).substr(0, std::min<std::size_t>(16, level.letters.size()));
  for (const Word& word : level.words) {
    const std::u32string value = LetterText::ToCodePoints(word.Value);
    if (value.size() > 15) throw LevelFormatError("a version-1 word is at most 15 letters long");
    WritePosition(out, word, value.size(), level.Width, level.Height);
    std::vector<std::uint8_t> indices;
    for (char32_t c : value) {
      // For a repeated letter this finds the first position, which decodes to the same letter.
      const auto at = first16.find(c);
      if (at == std::u32string_view::npos)
        throw LevelFormatError("a version-1 word letter must be one of the first 16 level letters");
      indices.push_back(static_cast<std::uint8_t>(at));
    }
    // Length and first index share a byte; the other indices follow two to a byte, high first.
    out.push_back(static_cast<std::uint8_t>((value.size() << 4) | (indices.empty() ? 0 : indices[0])));
    for (std::size_t i = 1; i < indices.size(); i += 2) {
      // A leftover low half is padded with 0, which the decoder skips thanks to the length. For
      // CAT, TA has indices 2 and 1 and becomes 0x22 0x10.
      const std::uint8_t lo = i + 1 < indices.size() ? indices[i + 1] : 0;
      out.push_back(static_cast<std::uint8_t>((indices[i] << 4) | lo));
    }
  }
  return out;
}
