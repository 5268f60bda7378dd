/*
 * Lists, as plain strings, the paths that a finished content build has to provide. Fixed names and
 * number ranges are written out here, while locations, sounds and languages come from the game's
 * own tables, so a new entry there extends the lists by itself. FileStorePaths builds on
 * LocationBackgroundIds, and DatabasePaths on ChallengeTypes. Nothing here touches the disk or
 * keeps state between calls.
 */
#include "tools/media/MediaCatalogue.h"

#include <string_view>

#include "game/content/WorldTourData.h"
#include "game/core/AudioId.h"
#include "game/core/Language.h"
#include "game/scene/AudioServiceBuilder.h"

namespace {

// These ids must match the built-in list in ResourcePaths. An id missing here would also be listed
// as a remote picture by FileStorePaths.
bool BuiltIn(int id) { return id == 11 || id == 12 || id == 13 || id == 100000 || id == 200000; }

}  // namespace

std::vector<int> MediaCatalogue::LocationBackgroundIds() {
  std::vector<int> ids;
  for (const auto& location : WorldTourData::Locations()) ids.push_back(location->BackgroundId);
  // The expedition ids are a fixed run of 100, both ends included. Tour ids are added as they
  // come, so two locations sharing a background give the same id twice.
  for (int id = 10001; id <= 10100; ++id) ids.push_back(id);
  return ids;
}

std::vector<std::string> MediaCatalogue::ResourcePaths() {
  std::vector<std::string> paths = {"main-bg", "Fonts/DejaVuSans", "Fonts/DroidSansFallback"};
  for (int id : {11, 12, 13, 100000, 200000}) paths.push_back("Backgrounds/" + std::to_string(id));
  for (int n = 0; n <= 8; ++n) paths.push_back("Backgrounds/Gradients/" + std::to_string(n));
  for (int n = 1; n <= 30; ++n) paths.push_back("Avatars/" + std::to_string(n));
  for (int n = 1; n <= 3; ++n) paths.push_back("UI/Badges/" + std::to_string(n));
  // A flag is listed when the country number changes from the previous location, which gives one
  // path per country as long as a country's locations stand together. Starting at 0 means that a
  // first location numbered 0 would add no flag.
  int lastCountry = 0;
  for (const auto& location : WorldTourData::Locations())
    if (location->CountryOrder != lastCountry) {
      lastCountry = location->CountryOrder;
      paths.push_back("UI/LocationFlags/" + std::to_string(lastCountry));
    }
  for (const char* sprite : {"Sprites/Cell", "Sprites/Tile", "Sprites/Wheel", "Sprites/LetterCircle", "Sprites/ButtonGreen",
                             "Sprites/ButtonOrange", "Sprites/ButtonBlue", "Sprites/ButtonRound", "Sprites/Panel",
                             "Icons/Gold", "Icons/Hint", "Icons/Shuffle", "Icons/Incense", "Icons/Sun"})
    paths.push_back(std::string("UI/") + sprite);
  for (AudioId id : AllAudioIds())
    if (id != AudioId::None) paths.push_back("Audio/" + std::string(EnumName(id)));
  for (int n = 1; n <= AudioServiceBuilder::kLetterNotes; ++n) {
    paths.push_back("Audio/Notes/Forward" + std::to_string(n));
    paths.push_back("Audio/Notes/Backward" + std::to_string(n));
  }
  paths.push_back("Audio/Music");
  for (Language language : AllLanguages()) {
    const std::string name(EnumName(language));
    paths.push_back("UI/Flags/" + name);
    paths.push_back("LanguageData/" + name + "/strings");
    // For EN these two give LanguageData/EN/EN and LanguageData/EN/EN_offsets: the language name
    // is both folder and file name.
    paths.push_back("LanguageData/" + name + "/" + name);
    paths.push_back("LanguageData/" + name + "/" + name + "_offsets");
    paths.push_back("AllWordsData/" + name);
    paths.push_back("MiniLevels/" + name);
    // The first level, the random fall-backs 1000 to 1999 and the last one served before them.
    for (int n : {1, 600, 1000, 1500, 1990, 1999}) paths.push_back("LevelData/" + name + "/" + std::to_string(n));
  }
  paths.push_back("LanguageData/EN/questions");
  return paths;
}

std::vector<std::string> MediaCatalogue::DatabasePaths() {
  std::vector<std::string> paths = {"config/global"};
  for (Language language : AllLanguages()) {
    const std::string name(EnumName(language));
    paths.push_back("config/" + name);
    paths.push_back("levelSet/" + name + "/meta");
    paths.push_back("nextLevels/" + name + "/1");
  }
  paths.push_back("questions/EN");
  for (const std::string& type : ChallengeTypes()) paths.push_back("challengeLevels2/EN/" + type + "/1");
  return paths;
}

std::vector<std::string> MediaCatalogue::FileStorePaths() {
  std::vector<std::string> paths;
  // Id 12 is built in and yields just BackgroundThumbs/12.jpg, while id 10001 yields a picture
  // path and a thumbnail path.
  for (int id : LocationBackgroundIds()) {
    // A built-in picture is never fetched, but no thumbnail is built in: the thumbnail runs fetch it.
    if (!BuiltIn(id)) paths.push_back("BackgroundImages/" + std::to_string(id) + ".jpg");
    paths.push_back("BackgroundThumbs/" + std::to_string(id) + ".jpg");
  }
  return paths;
}

std::vector<std::string> MediaCatalogue::ChallengeTypes() { return {"Tutorial", "Daily", "Easy", "Medium", "Hard"}; }
