/*
 * Obtains levels from built-in packs, files, text or Base64 and passes their bytes to LevelCodec.
 * LoadLevel and NumberOfLevels share one cached pack, guarded by a mutex and replaced when another
 * language is asked for. FromFile and FromText log failures and return nothing, while the other
 * loading paths let exceptions reach the caller.
 */
#include "game/content/LevelLoader.h"

#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>
#include <vector>

#include "engine/core/Base64.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Resources.h"
#include "game/content/LevelCodec.h"
#include "game/core/DescriptiveError.h"

namespace {

// One language's level bytes, laid end to end, and the start offset of each level. No language
// means nothing is loaded.
struct Pack {
  std::optional<Language> language;
  std::vector<std::uint8_t> levels;
  std::vector<std::int32_t> offsets;
};

// Guards gPack. LoadBuffers and ExtractSingleLevel do not lock it themselves and rely on the
// caller holding it; it is not recursive, so Clear must not be called under it.
std::mutex gMutex;
Pack gPack;

// Exists for its initialiser, which hands the callback to the engine during static initialisation.
const bool kResetHooked = engine::OnProcessReset([] { LevelLoader::Clear(); });

// Fills a local pack and moves it into gPack last, so a failed load leaves the previous pack
// intact.
void LoadBuffers(Language lang) {
  const std::string name(EnumName(lang));
  auto levels = engine::Resources::LoadBytes("LanguageData/" + name + "/" + name);
  auto offsets = engine::Resources::LoadBytes("LanguageData/" + name + "/" + name + "_offsets");
  if (!levels || !offsets) throw std::runtime_error("no built-in level pack for " + name);
  Pack pack;
  pack.language = lang;
  pack.levels = std::move(*levels);
  // Offsets are four bytes each; an incomplete tail is ignored, so 10 bytes give 2 offsets.
  const std::size_t count = offsets->size() / 4;
  pack.offsets.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* b = offsets->data() + 4 * i;
    // Assembled by hand as little-endian, whatever the host's byte order. Widening to unsigned
    // first keeps the top byte's shift out of the sign bit. A value above the int32 range turns
    // negative and is rejected by ExtractSingleLevel.
    pack.offsets.push_back(static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                                                     static_cast<std::uint32_t>(b[2]) << 16 |
                                                     static_cast<std::uint32_t>(b[3]) << 24));
  }
  gPack = std::move(pack);
}

// Strips every quote at both ends but leaves inner ones, which then go to the Base64 decoder.
std::string_view TrimQuotes(std::string_view text) {
  while (!text.empty() && text.front() == '"') text.remove_prefix(1);
  while (!text.empty() && text.back() == '"') text.remove_suffix(1);
  return text;
}

std::vector<std::uint8_t> DecodeBase64(std::string_view text) {
  auto bytes = engine::Base64::Decode(TrimQuotes(text));
  if (!bytes) throw LevelFormatError("level text is not Base64");
  return std::move(*bytes);
}

// The Base64 piece of a level text that holds "|".
std::string_view Base64Piece(std::string_view text) {
  if (text.starts_with(LevelLoader::kBase64Mark)) {
    // The second piece when split at every "|".
    std::string_view rest = text.substr(LevelLoader::kBase64Mark.size());
    // With no further "|", find returns npos and the whole rest is kept.
    return rest.substr(0, rest.find('|'));
  }
  // "QUJD|x" gives "QUJD".
  return text.substr(0, text.find('|'));
}

Level DecodeText(Language lang, std::string_view text) {
  const std::vector<std::uint8_t> bytes = DecodeBase64(Base64Piece(text));
  return LevelLoader::FromBytes(lang, bytes);
}

}  // namespace

Level LevelLoader::FromBytes(Language language, std::span<const std::uint8_t> bytes) {
  return LevelCodec::DecodeOrThrow(language, bytes);
}

Level LevelLoader::LoadLevel(Language lang, int levelNumber) {
  std::lock_guard lock(gMutex);
  // A single pack is kept, so alternating between two languages reloads the resources at each
  // switch.
  if (!gPack.language || *gPack.language != lang) LoadBuffers(lang);
  return ExtractSingleLevel(lang, levelNumber);
}

int LevelLoader::NumberOfLevels(Language lang) {
  std::lock_guard lock(gMutex);
  if (!gPack.language || *gPack.language != lang) LoadBuffers(lang);
  return static_cast<int>(gPack.offsets.size());
}

void LevelLoader::Clear() {
  std::lock_guard lock(gMutex);
  gPack = Pack{};
}

// Needs the pack of lang to be loaded already; lang itself just selects the letter table for
// decoding.
Level LevelLoader::ExtractSingleLevel(Language lang, int levelNumber) {
  const auto count = static_cast<std::int64_t>(gPack.offsets.size());
  if (levelNumber < 0 || levelNumber > count)
    throw std::out_of_range("level " + std::to_string(levelNumber) + " is outside the pack of " +
                            std::to_string(count) + " levels");
  // The range check lets only level 0 through for an empty pack; the offset lookup below needs at
  // least one entry.
  if (count == 0) throw std::out_of_range("the level pack is empty");
  // Levels are numbered from 1 and end where the next one starts. With offsets 0, 20, 50, level 2
  // is bytes 20 to 49 and level 3 runs from 50 to the end of the data.
  const std::int64_t begin = gPack.offsets[static_cast<std::size_t>(std::max(0, levelNumber - 1))];
  const std::int64_t end = levelNumber < count ? gPack.offsets[static_cast<std::size_t>(levelNumber)]
                                               : static_cast<std::int64_t>(gPack.levels.size());
  // subspan does not check its arguments, so damaged offsets must be caught first.
  if (begin < 0 || end < begin || end > static_cast<std::int64_t>(gPack.levels.size()))
    throw LevelFormatError("the pack's offsets of level " + std::to_string(levelNumber) + " are damaged");
  return FromBytes(lang, std::span<const std::uint8_t>(gPack.levels).subspan(static_cast<std::size_t>(begin),
                                                                            static_cast<std::size_t>(end - begin)));
}

std::optional<Level> LevelLoader::FromFile(Language lang, const std::filesystem::path& path, std::string_view levelsetName) {
  try {
    std::error_code ec;
    const bool folderExists = std::filesystem::is_directory(path.parent_path(), ec);
    // A missing file in an existing folder is an ordinary absence and is not logged. If the folder
    // is missing too, the open below fails and the error is logged.
    if (folderExists && !std::filesystem::exists(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open the level file " + path.string());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("cannot read the level file " + path.string());
    // A "|" anywhere selects the Base64 text form; otherwise the content is decoded as raw level
    // bytes.
    Level level = text.find('|') != std::string::npos
                      ? DecodeText(lang, text)
                      : FromBytes(lang, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    level.LevelsetName = std::string(levelsetName);
    return level;
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "Level.FromFile " + path.string());
    return std::nullopt;
  }
}

std::optional<Level> LevelLoader::FromText(Language lang, std::string_view text, std::string_view levelsetName) {
  try {
    // Base64Piece relies on a separator being present, so text without one is refused here and
    // logged below.
    if (text.find('|') == std::string_view::npos) throw LevelFormatError("a level text without \"|\"");
    Level level = DecodeText(lang, text);
    level.LevelsetName = std::string(levelsetName);
    return level;
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "Level.FromText");
    return std::nullopt;
  }
}

// Unlike FromText, needs no "|", leaves LevelsetName unset and throws on bad input.
Level LevelLoader::FromBase64(std::string_view levelBinary, Language lang) {
  std::string text(levelBinary);
  // Removes every occurrence of the mark. Each search restarts at the beginning, so a mark formed
  // by joining the text around an erased one goes too.
  for (std::size_t at; (at = text.find(kBase64Mark)) != std::string::npos;) text.erase(at, kBase64Mark.size());
  return FromBytes(lang, DecodeBase64(text));
}
