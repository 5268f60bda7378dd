/*
 * Maps sound identifiers to their names and back through one table. The list of identifiers, the
 * name lookup and the parser all read that table, so a new enumerator needs a row here to be known
 * to any of them. Both lookups scan from the top and stop at the first match.
 */
#include "game/core/AudioId.h"

#include <utility>

namespace {
// Rows stand in ascending value order, which AllAudioIds passes on unchanged. A row's position is
// not its number: Coins1 is 19 but sits at index 4, because 4 to 18 are unused. Search by member
// and never index by value.
const std::vector<std::pair<AudioId, std::string_view>>& Table() {
  // Built on the first call and kept until the program ends. The names are views of string
  // literals, so the views handed out by EnumName stay valid as well.
  static const std::vector<std::pair<AudioId, std::string_view>> table = {
    {AudioId::None, "None"},
    {AudioId::NavigationTransition, "NavigationTransition"},
    {AudioId::NavigationForward, "NavigationForward"},
    {AudioId::NavigationBackward, "NavigationBackward"},
    {AudioId::Coins1, "Coins1"},
    {AudioId::Coins2, "Coins2"},
    {AudioId::Coins3, "Coins3"},
    {AudioId::Coins4, "Coins4"},
    {AudioId::Coins5, "Coins5"},
    {AudioId::Coins6, "Coins6"},
    {AudioId::Coins7, "Coins7"},
    {AudioId::Coins8, "Coins8"},
    {AudioId::Coins9, "Coins9"},
    {AudioId::Coins10, "Coins10"},
    {AudioId::Coins11, "Coins11"},
    {AudioId::Coins12, "Coins12"},
    {AudioId::Coins13, "Coins13"},
    {AudioId::Coins14, "Coins14"},
    {AudioId::Coins15, "Coins15"},
    {AudioId::Pops1, "Pops1"},
    {AudioId::Pops2, "Pops2"},
    {AudioId::Pops3, "Pops3"},
    {AudioId::Pops4, "Pops4"},
    {AudioId::Pops5, "Pops5"},
    {AudioId::Pops6, "Pops6"},
    {AudioId::Pops7, "Pops7"},
    {AudioId::Pops8, "Pops8"},
    {AudioId::Pops9, "Pops9"},
    {AudioId::Pops10, "Pops10"},
    {AudioId::Pops11, "Pops11"},
    {AudioId::Pops12, "Pops12"},
    {AudioId::Pops13, "Pops13"},
    {AudioId::Pops14, "Pops14"},
    {AudioId::Pops15, "Pops15"},
    {AudioId::Special1, "Special1"},
    {AudioId::Special2, "Special2"},
    {AudioId::Special3, "Special3"},
    {AudioId::Special4, "Special4"},
    {AudioId::Special5, "Special5"},
    {AudioId::Special6, "Special6"},
    {AudioId::Special7, "Special7"},
    {AudioId::Special8, "Special8"},
    {AudioId::Special9, "Special9"},
    {AudioId::Special10, "Special10"},
    {AudioId::Special11, "Special11"},
    {AudioId::Special12, "Special12"},
    {AudioId::Special13, "Special13"},
    {AudioId::Special14, "Special14"},
    {AudioId::Special15, "Special15"},
    {AudioId::Special16, "Special16"},
    {AudioId::Special17, "Special17"},
    {AudioId::Special18, "Special18"},
    {AudioId::Special19, "Special19"},
    {AudioId::Special20, "Special20"},
    {AudioId::Special21, "Special21"},
    {AudioId::Special22, "Special22"},
    {AudioId::Special23, "Special23"},
    {AudioId::Special24, "Special24"},
    {AudioId::Special25, "Special25"},
    {AudioId::Special26, "Special26"},
    {AudioId::Special27, "Special27"},
    {AudioId::SpecialClick1, "SpecialClick1"},
    {AudioId::SpecialClick5, "SpecialClick5"},
    {AudioId::MagicChimes1, "MagicChimes1"},
    {AudioId::MagicChimes2, "MagicChimes2"},
    {AudioId::MagicChimes5, "MagicChimes5"},
    {AudioId::MagicChimes7, "MagicChimes7"},
    {AudioId::MagicChimes10, "MagicChimes10"},
    {AudioId::Dices7, "Dices7"},
    {AudioId::Dices10, "Dices10"},
    {AudioId::Confetti, "Confetti"},
    {AudioId::UITight2, "UITight2"},
    {AudioId::UITight6, "UITight6"},
    {AudioId::UITight14, "UITight14"},
    {AudioId::PrizeWheelPrize, "PrizeWheelPrize"},
    {AudioId::FantasyPotionAlchemy09, "FantasyPotionAlchemy09"},
    {AudioId::CardsShuffle103, "CardsShuffle103"},
    {AudioId::NewCoins6, "NewCoins6"},
    {AudioId::NewReviveHeal3, "NewReviveHeal3"},
    {AudioId::NewFantasyClick2, "NewFantasyClick2"},
    {AudioId::NewCountdown, "NewCountdown"},
    {AudioId::NewClick, "NewClick"},
    {AudioId::NewPopupClose, "NewPopupClose"},
    {AudioId::NewPopupClose2, "NewPopupClose2"},
    {AudioId::Win, "Win"},
    {AudioId::NewCountdownGO, "NewCountdownGO"},
    {AudioId::NewReviveHeal2, "NewReviveHeal2"},
    {AudioId::CollectStars, "CollectStars"},
  };
  return table;
}
}  // namespace

const std::vector<AudioId>& AllAudioIds() {
  // The lambda is called on the spot to fill the static once; later calls return the same vector,
  // so callers may keep the reference.
  static const std::vector<AudioId> all = [] {
    std::vector<AudioId> ids;
    for (const auto& [id, name] : Table()) ids.push_back(id);
    return ids;
  }();
  return all;
}

std::string_view EnumName(AudioId id) {
  for (const auto& [member, name] : Table())
    if (member == id) return name;
  // Reached for numbers without a row, such as 4 cast to AudioId. A default view has a null
  // data(), so test it for emptiness before using it as a C string.
  return {};
}

// Compares the whole text and its case: "Coins1" does not match the Coins10 row, and "newclick"
// matches nothing. The text "None" is a real member and yields AudioId::None, which is different
// from the empty optional returned for unknown text.
std::optional<AudioId> ParseAudioId(std::string_view name) {
  for (const auto& [member, memberName] : Table())
    if (memberName == name) return member;
  return std::nullopt;
}
