#pragma once
// One configuration sheet: the members of a flat JSON object, key to value, every value held as text.
#include <functional>
#include <map>
#include <string>

using ConfigSheet = std::map<std::string, std::string, std::less<>>;
