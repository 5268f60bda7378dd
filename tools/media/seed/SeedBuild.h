#pragma once
// Builds the remote database of the embedded services' seed ("database.json" in the seed folder):
// the configuration sheets, two weighted level sets per language with their slot levels, the
// endless "nextLevels", the grammar questions and the English challenge levels. The levels and
// questions are the ones the word and level builders wrote into the resources; the pictures of
// the file store are written by the picture builder into the seed's files/.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

class SeedBuild {
 public:
  static constexpr int kLevelsPerSet = 600;
  static constexpr int kNextLevels = 100;
  static constexpr int kChallengeLevelsPerType = 30;

  // The two level sets of every language: names, weights and economy profiles.
  struct SetOffer {
    const char* name;
    float weight;
    int goldConfig;
  };
  static constexpr SetOffer kSets[2] = {{"journey", 0.6f, 0}, {"discovery", 0.4f, 1}};

  // The whole tree; throws std::runtime_error when a resource it needs is missing or damaged.
  static nlohmann::json Tree(const std::filesystem::path& resources);
  // Writes Tree() to seed/database.json (through a temporary file).
  static void Run(const std::filesystem::path& resources, const std::filesystem::path& seed);

  // The global sheet and the sheet of one language (by its enumerator name).
  static nlohmann::json GlobalSheet();
  static nlohmann::json LanguageSheet(const std::string& language);
};
