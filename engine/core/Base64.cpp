/*
 * Converts between bytes and Base64 text, three bytes to four symbols of six bits each. Encode
 * works directly from the alphabet, while Decode sorts each character with one lookup in a table
 * built from that alphabet at compile time, where negative entries mark padding, white space and
 * invalid characters.
 */
#include "engine/core/Base64.h"

#include <array>

namespace engine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kPad = -2;
constexpr int kSpace = -3;
constexpr int kInvalid = -1;

constexpr std::array<int, 256> MakeTable() {
  std::array<int, 256> table{};
  for (auto& v : table) v = kInvalid;
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
  table['='] = kPad;
  table[' '] = table['\t'] = table['\r'] = table['\n'] = kSpace;
  return table;
}
constexpr std::array<int, 256> kTable = MakeTable();

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  // Written as i + 2 < size because size() - 2 would wrap around for inputs shorter than two
  // bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    const std::uint32_t v = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
    for (int s = 18; s >= 0; s -= 6) out.push_back(kAlphabet[(v >> s) & 63]);
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // Missing bytes count as zero bits: the single byte 255 gives the symbols 63 and 48, so the
    // text is "/w==".
    const std::uint32_t v = bytes[i] << 16 | (rest == 2 ? bytes[i + 1] << 8 : 0);
    out.push_back(kAlphabet[(v >> 18) & 63]);
    out.push_back(kAlphabet[(v >> 12) & 63]);
    out.push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  std::uint32_t group = 0;
  int inGroup = 0;  // symbols of the current group of four, padding included
  int padding = 0;
  for (const char c : text) {
    // The cast matters where char is signed: a byte above 127 would otherwise index before the
    // table.
    const int v = kTable[static_cast<unsigned char>(c)];
    if (v == kSpace) continue;
    if (v == kInvalid) return std::nullopt;
    if (v == kPad) {
      // Padding fills only the last one or two places of the final group.
      if (inGroup < 2) return std::nullopt;
      ++padding;
      group <<= 6;
    } else {
      // Refuses a symbol after "=" within a group ("AA=A") and also in a later group, since
      // padding stays at 3 once the final group is complete.
      if (padding > 0) return std::nullopt;
      group = group << 6 | static_cast<std::uint32_t>(v);
    }
    if (++inGroup == 4) {
      out.push_back(static_cast<std::uint8_t>(group >> 16));
      if (padding < 2) out.push_back(static_cast<std::uint8_t>(group >> 8));
      if (padding < 1) out.push_back(static_cast<std::uint8_t>(group));
      group = 0;
      inGroup = 0;
      if (padding > 0) padding = 3;  // nothing but white space may follow
    } else if (padding == 3) {
      return std::nullopt;
    }
  }
  if (inGroup != 0) return std::nullopt;
  return out;
}

}  // namespace engine
