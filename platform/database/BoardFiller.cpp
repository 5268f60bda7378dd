#include "platform/database/BoardFiller.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string_view>

#include <fmt/format.h>

#include "platform/database/BoardPeriods.h"

namespace platform {

namespace {

using json = nlohmann::json;

constexpr std::array<std::string_view, 48> kNames{
    "Mira",    "Tomasz",  "Aiko",    "Leandro", "Sanna",   "Oskar",  "Yusuf",   "Ingrid", "Paolo",   "Zeynep",
    "Henrik",  "Lucia",   "Mateo",   "Nadia",   "Kenji",   "Elif",   "Bruno",   "Freya",  "Dmitri",  "Ayla",
    "Camille", "Jonas",   "Priya",   "Ruben",   "Talia",   "Viktor", "Noemi",   "Emre",   "Greta",   "Hugo",
    "Ilse",    "Joaquin", "Katja",   "Lars",    "Marisol", "Nils",   "Olga",    "Pavel",  "Rosa",    "Stefan",
    "Tuuli",   "Ugo",     "Vera",    "Wiktor",  "Ximena",  "Yara",   "Zoltan",  "Anouk"};
constexpr std::int32_t kMaxAvatarId = 30;

// FNV-1a over the texts: the same draw seed for the same board on every run and machine.
std::uint32_t Mix(std::uint32_t seed, std::initializer_list<std::string_view> parts) {
  std::uint32_t hash = 2166136261u ^ seed;
  for (std::string_view part : parts) {
    for (unsigned char c : part) hash = (hash ^ c) * 16777619u;
    hash = (hash ^ 0xFFu) * 16777619u;
  }
  return hash;
}

// The spread of totals on a board of the kind: many small totals, a few large ones, the smallest
// low enough that a player's first levels of the period reach the list.
struct Spread {
  std::int32_t least;
  std::int32_t most;
};
Spread SpreadOf(const std::string& boardId) {
  if (boardId == BoardPeriods::kAlltime) return {30, 12000};
  if (boardId.ends_with("_Monthly")) return {8, 2400};
  return {2, 480};
}

json Record(const BoardFiller::Entry& entry, const std::string& boardId) {
  return json{{"UserName", entry.userName}, {"UserId", entry.userId}, {"Points", entry.points},
              {"Order", entry.order},       {"AvatarId", entry.avatarId}, {"LeaderBoardId", boardId},
              {"IB", false}};
}

}  // namespace

std::vector<BoardFiller::Entry> BoardFiller::Players(const BoardFillerSettings& settings, const std::string& language,
                                                     const std::string& boardId) {
  // Who the players are depends on the language only, so a player keeps a name and avatar on every
  // board; their totals are drawn per board.
  std::mt19937 people(Mix(settings.seed, {language}));
  std::mt19937 totals(Mix(settings.seed, {language, boardId}));
  const Spread spread = SpreadOf(boardId);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_int_distribution<std::int32_t> avatar(1, kMaxAvatarId);
  std::vector<std::string_view> names(kNames.begin(), kNames.end());
  std::shuffle(names.begin(), names.end(), people);
  std::vector<Entry> entries;
  for (int i = 0; i < settings.players; ++i) {
    Entry entry;
    entry.userId = fmt::format("sim-{:03}", i + 1);
    const auto index = static_cast<std::size_t>(i);
    // Past the list's length names come round again; the number keeps them apart.
    entry.userName = index < names.size() ? std::string(names[index])
                                          : fmt::format("{}{}", names[index % names.size()], i + 1);
    entry.avatarId = avatar(people);
    const double u = unit(totals);
    entry.points = spread.least + static_cast<std::int32_t>(std::floor(u * u * u * (spread.most - spread.least)));
    entries.push_back(std::move(entry));
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.points != b.points ? a.points > b.points : a.userName < b.userName;
  });
  for (std::size_t k = 0; k < entries.size(); ++k) entries[k].order = static_cast<std::int32_t>(k + 1);
  return entries;
}

int BoardFiller::FillCurrentBoards(TreeServer& server, const BoardFillerSettings& settings,
                                   const engine::DateTime& utcNow) {
  if (settings.players <= 0) return 0;
  const std::vector<std::string> boards{BoardPeriods::WeekId(utcNow), BoardPeriods::MonthId(utcNow),
                                        BoardPeriods::kAlltime};
  const std::string reader = "sim-001";
  std::vector<TreeServer::UserWrite> writes;
  int filled = 0;
  for (const std::string& language : settings.languages) {
    for (const std::string& board : boards) {
      const DbPath list{"allLeaderboards", language, board, "topPlayers"};
      if (!server.Read(list, reader).is_null()) continue;
      for (const Entry& entry : Players(settings, language, board)) {
        const json record = Record(entry, board);
        writes.push_back({{"allScores", language, board, entry.userId}, record, entry.userId});
        writes.push_back({{"allLeaderboards", language, board, "topPlayers", entry.userId}, record, entry.userId});
      }
      ++filled;
    }
  }
  if (!writes.empty()) server.WriteEach(writes, utcNow.ToUnixMilliseconds());
  return filled;
}

}  // namespace platform
