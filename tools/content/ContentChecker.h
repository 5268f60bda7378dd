#pragma once
// The tool's solver check of what it built: a slot level must be finishable with the dictionary by
// the game's own rule (slots in ascending key order, each filled with an unused anagram of the root
// word of its length), and every word of a pack level must be a dictionary word made from the
// level's letters, on a connected board whose shared cells agree. Each check gives the empty text
// when the level passes, else the reason.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "tools/content/Alphabet.h"
#include "tools/content/WordIndex.h"

namespace ContentChecker {

std::string CheckSlotLevel(const std::string& json, const Alphabet& alphabet, const WordIndex& index);
// A written pack of slot levels: it opens, holds exactly the levels "1.json" to "{count}.json" in
// order, and each passes CheckSlotLevel.
std::string CheckSlotPack(const std::filesystem::path& pack, int count, const Alphabet& alphabet, const WordIndex& index);
std::string CheckPackLevel(std::span<const std::uint8_t> bytes, const Alphabet& alphabet, const WordIndex& index);

}  // namespace ContentChecker
