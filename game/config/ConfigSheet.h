#pragma once
// One configuration sheet: the members of a flat JSON object, key to value, every value held as text.
#include <functional>
#include <map>
#include <string>
#include <string_view>

using ConfigSheet = std::map<std::string, std::string, std::less<>>;

// The sheet a node's raw JSON text stands for; throws std::invalid_argument (or the JSON reader's
// error, also for a document nested deeper than the cap) for text that is not a flat object of
// scalar values. Strings are held as they are, numbers and booleans as their JSON text.
ConfigSheet ParseConfigSheet(std::string_view rawJson);
