/*
 * Turns the game's resource files into the one JSON tree that seeds the remote database. Tree()
 * walks the languages, reading each one's slot levels from its pack and arranging them into level
 * sets and next levels, adds the configuration sheets and any questions, then takes the English
 * challenge levels from the binary pack. Run() writes the result as database.json. Required input
 * that is absent or damaged throws while the tree is being built, before anything is written; a
 * language without a questions file is simply left out of that branch.
 */
#include "tools/media/seed/SeedBuild.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/ResourcePack.h"
#include "game/core/Language.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Keeps a missing file (nullopt) apart from an empty one: PackLevels() throws on the former, and
// for questions it means there are none.
std::optional<std::string> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The language's pack of slot levels ("LevelData/EN.pack").
std::shared_ptr<engine::ResourcePack> SlotLevels(const fs::path& resources, const std::string& language) {
  const fs::path file = resources / "LevelData" / (language + std::string(engine::ResourcePack::kExtension));
  auto pack = engine::ResourcePack::Open(file);
  if (!pack) throw std::runtime_error("missing slot levels " + file.string());
  return pack;
}

json ReadSlotLevel(const engine::ResourcePack& pack, const std::string& language, int n) {
  const auto bytes = pack.Read(std::to_string(n) + ".json");
  if (!bytes) throw std::runtime_error("missing slot level " + language + "/" + std::to_string(n));
  return json::parse(bytes->begin(), bytes->end());
}

// Three bytes become four characters; bytes missing at the end count as zero and their characters
// become '='. For example 0x4D 0x61 gives "TWE=", and empty input gives an empty text.
std::string Base64(const std::vector<std::uint8_t>& bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::uint32_t v = (bytes[i] << 16) | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                            (i + 2 < bytes.size() ? bytes[i + 2] : 0);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(v >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[v & 63] : '=';
  }
  return out;
}

// The binary levels of a language's built-in pack, one byte run per level.
std::vector<std::vector<std::uint8_t>> PackLevels(const fs::path& resources, const std::string& language) {
  const fs::path dir = resources / "LanguageData" / language;
  const auto blob = ReadFile(dir / (language + ".bytes"));
  const auto offsets = ReadFile(dir / (language + "_offsets.bytes"));
  if (!blob || !offsets) throw std::runtime_error("missing level pack of " + language);
  std::vector<std::uint32_t> starts;
  // The offsets file is a run of 4-byte little-endian numbers; one to three stray bytes at its end
  // are ignored.
  for (std::size_t i = 0; i + 4 <= offsets->size(); i += 4) {
    std::uint32_t v = 0;
    // Starts at the highest byte, so 10 27 00 00 (hex) becomes 0x2710 = 10000. Without the
    // unsigned cast a byte of 0x80 or more could be sign-extended and spoil the bits above it.
    for (int b = 3; b >= 0; --b) v = (v << 8) | static_cast<unsigned char>((*offsets)[i + b]);
    starts.push_back(v);
  }
  std::vector<std::vector<std::uint8_t>> levels;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    // A level ends where the next begins and the last one at the end of the blob: starts 0, 40 and
    // 100 in 150 bytes give levels of 40, 60 and 50 bytes.
    const std::size_t from = starts[i], to = i + 1 < starts.size() ? starts[i + 1] : blob->size();
    // Rejects offsets that go backwards or past the end; it must come before the iterator
    // arithmetic, which has no bounds check. Equal offsets pass and give an empty level.
    if (from > to || to > blob->size()) throw std::runtime_error("damaged level pack of " + language);
    levels.emplace_back(blob->begin() + static_cast<std::ptrdiff_t>(from), blob->begin() + static_cast<std::ptrdiff_t>(to));
  }
  return levels;
}

}  // namespace

// Values are texts even for numbers and flags, as the built media test requires of every sheet.
json SeedBuild::GlobalSheet() {
  // The tuning a live game would publish: the built-in defaults, with the ad gaps and the rating
  // prompt tuned the way a released game tunes them.
  return {
      {"HintPrice", "100"},
      {"TargetedHintPrice", "200"},
      {"WandPrice", "300"},
      {"ShuffleEnableLevel", "2"},
      {"HintEnableLevel", "3"},
      {"TargetedHintEnableLevel", "4"},
      {"WandEnableLevel", "6"},
      {"LuckyWheelButtonEnableLevel", "5"},
      {"LuckyWheelBufferInMinutes", "15"},
      {"SpinnerRenewalTimeInHours", "3"},
      {"HasUnlimitedRewarded", "1"},
      {"ButterflyGiftWaitDurationInSeconds", "5"},
      {"ButterflyRewardAmount", "30"},
      {"ButterflyStartLevel", "7"},
      {"IncenseLetterCount", "5"},
      {"MaxAvatarId", "30"},
      {"bCNT1", "36000"},
      {"bCNT2", "147000"},
      {"bCNT3", "643000"},
      {"BannerStartLevel", "5"},
      {"InstersitialAdsStartLevel", "13"},
      {"InterBuffer", "45"},
      {"AdblockRewardTimeInHours", "3"},
      {"AdCountForAdblockReward", "5"},
      {"FacebookMaxAdCountBeforeFlush", "5"},
      {"AskRatingStartLevel", "12"},
      {"AskRatingBuffer", "50"},
      {"UMPOn", "1"},
      {"ChallengeSolveSpeedConfig", "20-18-15"},
      {"ChallengePowerupMapConfig", "1-1|2-1|3-2"},
      {"MiniGameTime", "30"},
      {"NotAllowed", ""},
  };
}

// Writes the solve speed just for the two special groups: "DE" gets "35" and "22-20-17", "JPH"
// gets "30" and "18-16-13", and "EN" has no speed entry at all. A language belongs in at most one
// list, because the second assignment would replace the first.
json SeedBuild::LanguageSheet(const std::string& language) {
  // Languages with long words get a slower opponent and more time in the mini game; the scripts
  // whose words are short get a quicker one.
  const bool longWords = language == "DE" || language == "FI" || language == "HU" || language == "NL" ||
                         language == "SE" || language == "NO" || language == "DA" || language == "LT";
  const bool shortWords = language == "CH" || language == "JPH" || language == "JPK";
  json sheet = {{"MiniGameTime", longWords ? "35" : "30"}};
  if (longWords) sheet["ChallengeSolveSpeedConfig"] = "22-20-17";
  if (shortWords) sheet["ChallengeSolveSpeedConfig"] = "18-16-13";
  return sheet;
}

json SeedBuild::Tree(const fs::path& resources) {
  json config = {{"global", GlobalSheet()}};
  json levelSet = json::object(), nextLevels = json::object(), questions = json::object();
  for (Language language : AllLanguages()) {
    const std::string name(EnumName(language));
    config[name] = LanguageSheet(name);

    json offer = json::array();
    json sets = json::object();
    std::vector<json> levels;
    const auto slotLevels = SlotLevels(resources, name);
    // Parsed once and then copied into each set; level n sits at index n - 1.
    for (int n = 1; n <= kLevelsPerSet; ++n) levels.push_back(ReadSlotLevel(*slotLevels, name, n));
    for (const SetOffer& set : kSets) {
      offer.push_back({{"LevelsetName", set.name}, {"Weight", set.weight}, {"LevelCount", kLevelsPerSet},
                       {"GoldConfig", set.goldConfig}});
      json body = {{"count", kLevelsPerSet}};
      // With a goldConfig other than 0 the sources run 2, 1, 4, 3 and so on, so each level still
      // appears exactly once. If kLevelsPerSet were odd, std::min would keep the last level in its
      // own place instead of reaching past the vector.
      for (int n = 1; n <= kLevelsPerSet; ++n) {
        // The second set plays the same levels with each pair swapped: one curve, another order.
        const int source = set.goldConfig == 0 ? n : (n % 2 ? std::min(n + 1, kLevelsPerSet) : n - 1);
        body[std::to_string(n)] = levels[static_cast<std::size_t>(source - 1)];
      }
      sets[set.name] = std::move(body);
    }
    // The offers share an object with the set bodies, so a set must not itself be named "meta".
    sets["meta"] = std::move(offer);
    levelSet[name] = std::move(sets);

    json next = json::object();
    // Next levels come from the same pack, numbers 1001 and up, but are stored from "1". A pack
    // that lacks one of them stops the build.
    for (int n = 1; n <= kNextLevels; ++n) next[std::to_string(n)] = ReadSlotLevel(*slotLevels, name, 1000 + n);
    nextLevels[name] = std::move(next);

    // The grammar questions keyed by their level number.
    if (const auto text = ReadFile(resources / "LanguageData" / name / "questions.json")) {
      // A later question with the same LevelNo replaces the earlier one, and an entry without
      // LevelNo throws. An empty list adds no node for the language.
      json byLevel = json::object();
      for (const json& q : json::parse(*text)) byLevel[std::to_string(q.at("LevelNo").get<int>())] = q;
      if (!byLevel.empty()) questions[name] = std::move(byLevel);
    }
  }

  // English challenge levels: binary pack levels of rising size per type, with the opponent's pace.
  const auto pack = PackLevels(resources, "EN");
  struct TypeRange {
    const char* type;
    int firstLevel;
    float interval;
  };
  // firstLevel counts from 1 in the English pack. The types draw on separate levels as long as
  // kChallengeLevelsPerType is at most 99, the distance from "Tutorial" to "Daily".
  static constexpr TypeRange kTypes[] = {
      {"Tutorial", 1, 25.f}, {"Daily", 100, 18.f}, {"Easy", 200, 20.f}, {"Medium", 500, 18.f}, {"Hard", 900, 15.f}};
  json english = json::object();
  for (const TypeRange& t : kTypes) {
    json levels = json::object();
    for (int i = 1; i <= kChallengeLevelsPerType; ++i) {
      // Both numbers count from 1 and the vector from 0, hence the 2: "Daily" with i = 1 gives 100
      // + 1 - 2 = 99, the hundredth level.
      const std::size_t index = static_cast<std::size_t>(t.firstLevel + i - 2);
      if (index >= pack.size()) throw std::runtime_error("the English level pack is too small for challenge levels");
      levels[std::to_string(i)] = {{"LevelData", "base64encoded|" + Base64(pack[index])}, {"ActionInterval", t.interval}};
    }
    english[t.type] = std::move(levels);
  }

  return {{"config", std::move(config)},
          {"levelSet", std::move(levelSet)},
          {"nextLevels", std::move(nextLevels)},
          {"questions", std::move(questions)},
          {"challengeLevels2", {{"EN", std::move(english)}}}};
}

// The whole text is ready before the folder is touched, so a failure while building the tree
// leaves an existing database.json as it was.
void SeedBuild::Run(const fs::path& resources, const fs::path& seed) {
  const std::string text = Tree(resources).dump();
  fs::create_directories(seed);
  // Written beside its target so that the rename stays within one file system and swaps the
  // finished file in, and a half-written text never carries the final name.
  const fs::path temp = seed / "database.json.part";
  {
    // The enclosing block destroys the stream, and with it closes the file, before the rename.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("could not write " + temp.string());
  }
  fs::rename(temp, seed / "database.json");
}
