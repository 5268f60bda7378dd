/*
 * Builds the list of background pictures by turning words into landscape recipes; nothing is drawn
 * here. Tour rows supply their own names, while expeditions go from a letter to a short phrase,
 * and both pass through Landscape::FromDescription with the picture id as seed. The built-in list
 * takes its tour entries from the remote list, so the two agree on their looks.
 */
#include "tools/media/art/LocationArt.h"

#include <string_view>

#include "game/content/WorldTourTable.h"

namespace {

// One letter per expedition, in table order: the kind of place it is.
constexpr std::string_view kExpeditionNotes =
    "LADRMSSTSMDUMVSALFSMDLFUDSFCDULSTDMFLSRCCDMAUVLDCF"
    "SDSUTMLTDFDLVMCLMDTAMVTSVSDLRLVRCSDMMRFDAUFDSCRSDA";  // 51-100

// The phrases are input for FromDescription, so changing a word can change the picture. M has no
// case of its own and takes the default.
std::string_view NoteWords(char note) {
  switch (note) {
    case 'L': return "mountain lake";
    case 'S': return "snow mountain";
    case 'D': return "desert sand";
    case 'R': return "river forest";
    case 'A': return "aurora";
    case 'T': return "tropical beach";
    case 'C': return "coast cliff sea";
    case 'F': return "forest mist";
    case 'U': return "sunset mountain";
    case 'V': return "valley morning";
    default: return "mountain peak";
  }
}

}  // namespace

std::vector<LocationPicture> LocationArt::RemotePictures() {
  std::vector<LocationPicture> out;
  for (const WorldTourRow& row : WorldTourRows()) {
    // Country 1, location 3 gives 1 * 10 + 3 = 13.
    const int id = row.countryOrder * 10 + row.locationOrder;
    LandscapeRecipe look = Landscape::FromDescription(row.name, static_cast<std::uint64_t>(id));
    // Locations of one country share their accent.
    look.tint = static_cast<float>((row.countryOrder * 37) % 100) / 100.f;
    out.push_back({id, look});
  }
  for (int n = 0; n < kExpeditionCount; ++n) {
    const int id = kFirstExpeditionId + n;
    // A position past the end of the notes falls back to M, a mountain peak, instead of reading
    // outside the string.
    const char note = n < static_cast<int>(kExpeditionNotes.size()) ? kExpeditionNotes[n] : 'M';
    out.push_back({id, Landscape::FromDescription(NoteWords(note), static_cast<std::uint64_t>(id))});
  }
  return out;
}

std::vector<LocationPicture> LocationArt::BuiltInPictures() {
  std::vector<LocationPicture> out;
  // Filtering the full list keeps the country tint that is set there.
  for (const LocationPicture& p : RemotePictures())
    if (p.backgroundId == 11 || p.backgroundId == 12 || p.backgroundId == 13) out.push_back(p);
  out.push_back({100000, Landscape::FromDescription("calm lake in the mountains at dawn morning", 100000)});
  out.push_back({200000, Landscape::FromDescription("purple evening over the hills and trees", 200000)});
  return out;
}
