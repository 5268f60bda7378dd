/*
 * Maps levels to locations of the world tour and supplies their localised names. The locations are
 * created once from the table rows and then shared: Configure writes level ranges, neighbours and
 * countries into those same objects and publishes the country list. Level lookups configure on
 * demand, scan the countries by range and then the locations of the one found, and draw at random
 * beyond the tour. Names go through text keys derived from the location's id or from its name with
 * the separators removed.
 */
#include "game/content/WorldTourData.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/content/MasterCountry.h"
#include "game/content/WorldTourTable.h"
#include "game/core/EnumerableExtensions.h"
#include "game/localisation/TextLocalisation.h"
#include "game/storage/LSh.h"

namespace {

std::vector<std::shared_ptr<Country>> countryList;
int lastLevel = 0;

// Works byte by byte, which suits ASCII characters to remove: they never occur inside a multi-byte
// UTF-8 sequence.
std::string Without(std::string_view text, std::string_view characters) {
  std::string out;
  for (char c : text)
    if (characters.find(c) == std::string_view::npos) out += c;
  return out;
}

// An empty list means not configured yet, since Configure always adds at least the master country.
void EnsureConfigured() {
  if (countryList.empty()) WorldTourData::Configure();
}

}  // namespace

const std::vector<std::shared_ptr<Location>>& WorldTourData::Locations() {
  static const std::vector<std::shared_ptr<Location>> locations = [] {
    std::vector<std::shared_ptr<Location>> all;
    for (const auto& row : WorldTourRows()) {
      auto location = std::make_shared<Location>();
      location->CountryOrder = row.countryOrder;
      location->CountryName = std::string(row.countryName);
      location->LocationOrder = row.locationOrder;
      // Country 52, location 4 becomes 524. The ids stay unique as long as a country has fewer
      // than ten locations.
      location->LocationId = row.countryOrder * 10 + row.locationOrder;
      location->BackgroundId = location->LocationId;
      location->Name = std::string(row.name);
      location->LevelCount = LevelCountForLocation;
      location->ColorMap = GameplayColorMap::Create("#ffab08", "#8c11ff", "#ffab08");
      all.push_back(std::move(location));
    }
    return all;
  }();
  return locations;
}

const std::map<int, TextNames>& WorldTourData::locationDescMap() {
  static const std::map<int, TextNames> map = [] {
    std::map<int, TextNames> m;
    // Up to country 52 the texts are numbered consecutively from ingame278 in table order, so
    // reordering rows or inserting enum values would shift every later description. Later
    // countries look up a key by id, such as ingame_cc531, and are left out of the map when there
    // is none.
    int next = static_cast<int>(TextNames::ingame278);
    for (const auto& location : Locations()) {
      if (location->CountryOrder <= 52) {
        m.emplace(location->LocationId, static_cast<TextNames>(next++));
      } else {
        const auto name = ParseTextNames("ingame_cc" + std::to_string(location->LocationId));
        if (name) m.emplace(location->LocationId, *name);
      }
    }
    return m;
  }();
  return map;
}

void WorldTourData::Configure() {
  int last = 0;
  std::vector<std::shared_ptr<Country>> countries;
  // Copies the pointers, not the locations: sorting leaves the order of Locations() alone, while
  // the writes below reach the shared objects.
  std::vector<std::shared_ptr<Location>> sorted = Locations();
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
    if (a->CountryOrder != b->CountryOrder) return a->CountryOrder < b->CountryOrder;
    return a->LocationOrder < b->LocationOrder;
  });
  int start = 1;
  Location* previous = nullptr;
  for (const auto& location : sorted) {
    location->LevelCount = LevelCountForLocation;
    // Ranges are inclusive and follow on without gaps: the first location gets 1 to 5, the second
    // 6 to 10.
    location->StartLevel = start;
    start += location->LevelCount;
    location->EndLevel = start - 1;
    location->Previous = previous;
    // Cleared first and set when the next location comes round, so the last one keeps null even on
    // a repeated run.
    location->Next = nullptr;
    if (previous) previous->Next = location.get();
    previous = location.get();

    auto it = std::find_if(countries.begin(), countries.end(),
                           [&](const auto& c) { return c->CountryOrder() == location->CountryOrder; });
    if (it == countries.end()) {
      // The key is the country name without spaces: "New Zealand" looks up NewZealand.
      const auto key = ParseTextNames(Without(location->CountryName, " "));
      if (!key) throw std::runtime_error("no name text for the country " + location->CountryName);
      auto country = std::make_shared<Country>();
      country->SetCountryOrder(location->CountryOrder);
      country->SetName(location->CountryName);
      country->SetTranslationKey(*key);
      countries.push_back(country);
      it = countries.end() - 1;
    }
    // A raw pointer; the country is kept alive by the list published at the end.
    location->Country = it->get();
    (*it)->AddLocation(location);
    last = std::max(last, location->EndLevel);
  }
  // Added after the tour countries, so that a scan by level meets those first.
  auto master = std::make_shared<MasterCountry>();
  master->SetLocations(Locations());
  countries.push_back(std::move(master));
  countryList = std::move(countries);
  lastLevel = last;
}

const std::vector<std::shared_ptr<Country>>& WorldTourData::CountryList() { return countryList; }

int WorldTourData::LastLevel() { return lastLevel; }

std::shared_ptr<Location> WorldTourData::GetLocationForLevel(int level) {
  // Uses the shared generator, so a level past the tour advances its sequence.
  return GetLocationForLevel(level, Common::Random());
}

std::shared_ptr<Location> WorldTourData::GetLocationForLevel(int level, RandomGenerator& random) {
  EnsureConfigured();
  // No caller passes a level outside 1..100,000; should one come, it still gets a place to show.
  if (level < 1) level = 1;
  const Country* found = nullptr;
  for (const auto& country : countryList) {
    // Level 16 falls in country 2 (16 to 35) and then in its first location (16 to 20).
    if (country->StartLevel() <= level && level <= country->EndLevel()) {
      found = country.get();
      break;
    }
  }
  // Covers both the master country's range and levels no country contains. It draws from the
  // tour's locations, so the result belongs to a real country and its own level range does not
  // include the level asked for.
  if (!found || dynamic_cast<const MasterCountry*>(found)) return EnumerableExtensions::Random(Locations(), random);
  for (const auto& location : found->Locations())
    if (location->StartLevel <= level && level <= location->EndLevel) return location;
  return found->Locations().front();
}

std::shared_ptr<Location> WorldTourData::Current() { return GetLocationForLevel(LSh::CurrentLevel()); }

std::string WorldTourData::GetCountryName(const Country* country) {
  if (!country) return {};
  return TextLocalisation::Text(country->TranslationKey());
}

std::string WorldTourData::GetLocationName(const Location& location) {
  // Expeditions are locations built elsewhere, with ids outside this map; they take their name
  // from the fallback below.
  const auto& map = locationDescMap();
  if (const auto it = map.find(location.LocationId); it != map.end()) return TextLocalisation::Text(it->second);
  try {
    // Throws when the country name is empty; that is caught so that a title can still be shown.
    return GetChallengeNameExp(location);
  } catch (const std::exception&) {
    engine::Log::Error("Location {} does not have description", location.LocationId);
    return "Location " + std::to_string(location.LocationId);
  }
}

std::string WorldTourData::GetExpeditionCountry(const Location& location) {
  if (location.CountryName.empty())
    throw std::runtime_error(std::to_string(location.LocationId) + " country name empty");
  if (location.Name.empty()) return {};
  const auto countryKey = ParseTextNames(Without(location.CountryName, " -"));
  // A missing key and an empty translation are treated alike: both fall back to the untranslated
  // country name.
  const std::string text = countryKey ? TextLocalisation::Text(*countryKey) : std::string();
  return text.empty() ? location.CountryName : text;
}

std::string WorldTourData::GetChallengeNameExp(const Location& location) {
  if (location.CountryName.empty())
    throw std::runtime_error(std::to_string(location.LocationId) + " country name empty");
  const auto countryKey = ParseTextNames(Without(location.CountryName, " -"));
  if (location.Name.empty()) return countryKey ? TextLocalisation::Text(*countryKey) : location.CountryName;
  // "Torres del Paine" looks up TorresdelPaine; a name without a key or with an empty text is
  // shown as it stands.
  const auto nameKey = ParseTextNames(Without(location.Name, " -"));
  const std::string text = nameKey ? TextLocalisation::Text(*nameKey) : location.Name;
  return text.empty() ? location.Name : text;
}
