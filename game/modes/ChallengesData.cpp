/*
 * Turns a constant list of names and countries into shared Location objects, and answers from them
 * which expeditions to show and under what name. GetChallenges copies the list of pointers, not
 * the locations, so its result shares its objects with the table. DisplayName works on a copy of
 * the location, which leaves the listed bytes in the table as they are.
 */
#include "game/modes/ChallengesData.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/content/GameplayColorMap.h"
#include "game/content/WorldTourData.h"

namespace {

// A row carries no id: its position gives it one in BuildTable. Inserting, removing or moving a
// row would shift the ids after it, and stored completed ids would then point at other places. The
// name may be empty, the country is what DisplayName falls back on.
struct Row {
  const char* name;
  const char* country;
};

// The rows as the table lists them, bytes kept (five names hold U+FFFD, one a question mark).
constexpr Row kRows[ChallengesData::kExpeditionCount] = {
      {"Torres del Paine", "Chile"},  // 1
      {"Lapland", "Finland"},  // 2
      {"Wadi Rum", "Jordan"},  // 3
      {"Amazon River", "Brazil"},  // 4
      {"Montana", "USA"},  // 5
      {"Mont Blanc", "France"},  // 6
      {"Alaska", "USA"},  // 7
      {"", "Maldives"},  // 8
      {"", "Antarctica"},  // 9
      {"Trollstigen", "Norway"},  // 10
      {"Deadvlei", "Namibia"},  // 11
      {"El Teide", "Spain"},  // 12
      {"Alps", "Austria"},  // 13
      {"", "Kyrgyzstan"},  // 14
      {"Lagginghorn", "Switzerland"},  // 15
      {"Alaska", "USA"},  // 16
      {"Bled", "Slovenia"},  // 17
      {"Qusar", "Azerbaijan"},  // 18
      {"Lapland", "Finland"},  // 19
      {"Braunarlspitze", "Austria"},  // 20
      {"New Mexico", "USA"},  // 21
      {"Nogoonnuur", "Mongolia"},  // 22
      {"Angkor Wat", "Cambodia"},  // 23
      {"Torres del Paine", "Chile"},  // 24
      {"Arizona", "USA"},  // 25
      {"Antarctic Coast", "Antarctica"},  // 26
      {"Bled", "Slovenia"},  // 27
      {"Oregon", "USA"},  // 28
      {"Wadi Rum", "Jordan"},  // 29
      {"Arizona", "USA"},  // 30
      {"Hallstatt", "Austria"},  // 31
      {"Alaska", "USA"},  // 32
      {"Corcovado National Park", "Costa Rica"},  // 33
      {"Sahara", "Algeria"},  // 34
      {"Kazbegi", "Georgia"},  // 35
      {"Wisconsin", "USA"},  // 36
      {"Patagonia", "Argentina"},  // 37
      {"Zermatt", "Switzerland"},  // 38
      {"Densu River", "Ghana"},  // 39
      {"California", "USA"},  // 40
      {"Crete", "Greece"},  // 41
      {"Douz", "Tunisia"},  // 42
      {"High Tatras", "Slovakia"},  // 43
      {"Alaska", "USA"},  // 44
      {"El Hoyo", "Nicaragua"},  // 45
      {"Bishkek", "Kyrgyzstan"},  // 46
      {"Lampere", "Finland"},  // 47
      {"New Mexico", "USA"},  // 48
      {"Lofoten Islands", "Norway"},  // 49
      {"Borneo Island", "Malaysia"},  // 50
      {"Portal Point", "Antarctica"},  // 51
      {"Wadi Rum", "Jordan"},  // 52
      {"", "Greenland"},  // 53
      {"New Mexico", "USA"},  // 54
      {"", "Antigua and Bermuda"},  // 55
      {"Juta", "Georgia"},  // 56
      {"Torres del Paine", "Chile"},  // 57
      {"Martinique", "France"},  // 58
      {"Mount Sinai", "Egypt"},  // 59
      {"Lietavsk\xEF\xBF\xBD"" Svinn\xEF\xBF\xBD""-Babkov", "Slovakia"},  // 60
      {"Deadvlei", "Namibia"},  // 61
      {"Alaska", "USA"},  // 62
      {"Karakol", "Kyrgyzstan"},  // 63
      {"Altai Mountain", "Mongolia"},  // 64
      {"Table Mountain", "South Africa"},  // 65
      {"Bovilla Reservoir", "Albania"},  // 66
      {"J\xEF\xBF\xBD""chelspitze", "Austria"},  // 67
      {"Arizona", "USA"},  // 68
      {"Saona Island", "Dominican Republic"},  // 69
      {"Lapland", "Finland"},  // 70
      {"Dharamkot", "India"},  // 71
      {"El Hoyo", "Nicaragua"},  // 72
      {"Balok", "Malaysia"},  // 73
      {"Domb\xEF\xBF\xBD""s", "Norway"},  // 74
      {"Liptovsk\xEF\xBF\xBD"" Mikul\xEF\xBF\xBD""", "Slovakia"},  // 75
      {"", "Antarctica"},  // 76
      {"New Mexico", "USA"},  // 77
      {"Kol-Tor Lake", "Kyrgyzstan"},  // 78
      {"Rijeka Crnojevi?a", "Montenegro"},  // 79
      {"Queenstown", "New Zealand"},  // 80
      {"T\xEF\xBF\xBD""v", "Mongolia"},  // 81
      {"Bovec", "Slovenia"},  // 82
      {"California", "USA"},  // 83
      {"Eiger Mountain", "Switzerland"},  // 84
      {"Utah", "USA"},  // 85
      {"Patagonia", "Argentina"},  // 86
      {"Svarneti", "Georgia"},  // 87
      {"Danube Gorges", "Romania"},  // 88
      {"Chiapas", "Mexico"},  // 89
      {"Skazka Canyon", "Kyrgyzstan"},  // 90
      {"Lofoten Islands", "Norway"},  // 91
      {"Arizona", "USA"},  // 92
      {"Hrad", "Slovakia"},  // 93
      {"Assekrem", "Algeria"},  // 94
      {"Trisul Peaks", "India"},  // 95
      {"Aljezur", "Portugal"},  // 96
      {"Amazon River", "Brazil"},  // 97
      {"High Tatras", "Slovakia"},  // 98
      {"Sandwich Harbor", "Namibia"},  // 99
      {"Alaska", "USA"},  // 100
};

// The UTF-8 bytes of U+FFFD, the character that stands for text that could not be decoded.
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// Numbers the rows from 1, so row 6 is kRows[5] and gets order 6 and id 10006. The last row, 100,
// gets 10100.
std::vector<std::shared_ptr<Location>> BuildTable() {
  std::vector<std::shared_ptr<Location>> locations;
  locations.reserve(ChallengesData::kExpeditionCount);
  for (int n = 1; n <= ChallengesData::kExpeditionCount; ++n) {
    const Row& row = kRows[n - 1];
    auto location = std::make_shared<Location>();
    location->LocationOrder = n;
    location->LocationId = 10000 + n;
    location->CountryOrder = n;
    location->BackgroundId = 10000 + n;
    location->Name = row.name;
    location->CountryName = row.country;
    // All rows get the same three colours.
    location->ColorMap = GameplayColorMap::Create("#ffab08", "#8c11ff", "#ffab08");
    locations.push_back(std::move(location));
  }
  return locations;
}

}  // namespace

// The static local is filled on the first call and kept for later ones. The reference is not
// const, so a change made through it would be seen by all later callers.
std::vector<std::shared_ptr<Location>>& ChallengesData::ChallengeLocations() {
  static std::vector<std::shared_ptr<Location>> locations = BuildTable();
  return locations;
}

// No stored list counts as nothing completed. Completed ids {10003, 10001} give 10001, 10003,
// 10002: the done ones by table order, then the first gap. Because the loops run over the table, a
// repeated id adds nothing twice and an id outside the table is ignored.
std::vector<std::shared_ptr<Location>> ChallengesData::GetChallenges(const std::optional<std::vector<int>>& completed) {
  const std::vector<int> done = completed.value_or(std::vector<int>{});
  const auto isDone = [&](const Location& l) { return std::find(done.begin(), done.end(), l.LocationId) != done.end(); };
  std::vector<std::shared_ptr<Location>> ordered = ChallengeLocations();
  // Sorts the copy, so the order of the shared table is not touched.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a->LocationOrder < b->LocationOrder; });
  std::vector<std::shared_ptr<Location>> result;
  for (const auto& location : ordered)
    if (isDone(*location)) result.push_back(location);
  // Only the first open location is added. With all 100 completed the loop adds none and the
  // result is the whole table.
  for (const auto& location : ordered) {
    if (!isDone(*location)) {
      result.push_back(location);
      break;
    }
  }
  return result;
}

std::string ChallengesData::DisplayName(const Location& location) {
  // The copy lets the name be cleared without changing the shared table row.
  Location shown = location;
  // Cleared before the lookup, so the damaged name is not handed to GetChallengeNameExp either.
  if (shown.Name.find(kReplacementCharacter) != std::string::npos) shown.Name.clear();
  std::string name;
  // A failed lookup is logged and leaves the name empty, so it takes the same fallback as a lookup
  // that returns empty text.
  try {
    name = WorldTourData::GetChallengeNameExp(shown);
  } catch (const std::exception& e) {
    engine::Log::Warning("Expedition {} has no name to show ({})", location.LocationId, e.what());
  }
  // Without a text of its own, row 60 shows "Slovakia" because its damaged name was cleared, and
  // row 8 shows "Maldives" because it has no name. Row 79 holds a plain question mark, not the
  // replacement character, and keeps its listed name.
  if (name.empty()) name = shown.Name.empty() ? location.CountryName : shown.Name;
  return name;
}
