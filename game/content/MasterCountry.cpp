/*
 * Names the endless country and starts it one level past its last location, or at level 1 without
 * locations.
 */
#include "game/content/MasterCountry.h"

#include "game/localisation/TextLocalisation.h"

std::string MasterCountry::Name() const { return TextLocalisation::Text(TextNames::ingame545); }

int MasterCountry::StartLevel() const { return locations.empty() ? 1 : locations.back()->EndLevel + 1; }
