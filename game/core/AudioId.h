#pragma once
// The sound identifiers. The numbers are stored in the scene's clip table, so each name keeps its
// number (4 to 18 are unused).
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

enum class AudioId : std::int32_t {
  None = 0,
  NavigationTransition = 1, NavigationForward = 2, NavigationBackward = 3,
  Coins1 = 19, Coins2 = 20, Coins3 = 21, Coins4 = 22, Coins5 = 23, Coins6 = 24, Coins7 = 25, Coins8 = 26,
  Coins9 = 27, Coins10 = 28, Coins11 = 29, Coins12 = 30, Coins13 = 31, Coins14 = 32, Coins15 = 33,
  Pops1 = 34, Pops2 = 35, Pops3 = 36, Pops4 = 37, Pops5 = 38, Pops6 = 39, Pops7 = 40, Pops8 = 41,
  Pops9 = 42, Pops10 = 43, Pops11 = 44, Pops12 = 45, Pops13 = 46, Pops14 = 47, Pops15 = 48,
  Special1 = 49, Special2 = 50, Special3 = 51, Special4 = 52, Special5 = 53, Special6 = 54, Special7 = 55,
  Special8 = 56, Special9 = 57, Special10 = 58, Special11 = 59, Special12 = 60, Special13 = 61,
  Special14 = 62, Special15 = 63, Special16 = 64, Special17 = 65, Special18 = 66, Special19 = 67,
  Special20 = 68, Special21 = 69, Special22 = 70, Special23 = 71, Special24 = 72, Special25 = 73,
  Special26 = 74, Special27 = 75,
  SpecialClick1 = 76, SpecialClick5 = 77,
  MagicChimes1 = 78, MagicChimes2 = 79, MagicChimes5 = 80, MagicChimes7 = 81, MagicChimes10 = 82,
  Dices7 = 83, Dices10 = 84,
  Confetti = 85, UITight2 = 86, UITight6 = 87, UITight14 = 88, PrizeWheelPrize = 89,
  FantasyPotionAlchemy09 = 90, CardsShuffle103 = 91,
  NewCoins6 = 92, NewReviveHeal3 = 93, NewFantasyClick2 = 94, NewCountdown = 95, NewClick = 96,
  NewPopupClose = 97, NewPopupClose2 = 98, Win = 99, NewCountdownGO = 100, NewReviveHeal2 = 101,
  CollectStars = 102,
};

// Every identifier in value order (88 of them, `None` first).
const std::vector<AudioId>& AllAudioIds();

// The enumerator name ("NewClick"); the empty text for a value without a member.
std::string_view EnumName(AudioId id);

// The member named exactly; none for any other text.
std::optional<AudioId> ParseAudioId(std::string_view name);
