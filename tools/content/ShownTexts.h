#pragma once
// Which text ids the game shows: the ids named in the sources of game/ and app/ (a `TextNames::X`
// member, or a string literal that is exactly a member's name, as scene data and lookups by name
// write them), and the ids that the game computes from its own tables (the world tour's country
// names and location descriptions, the month names). Every shown id must have its text in every
// language, which the content build and its test check.
//
// A source line that makes an id from a number or from a built text (a cast to TextNames, a call
// of ParseTextNames) can only be followed through a table; such lines are reported, so a new one
// is noticed and its table walked here.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/localisation/TextNames.h"

struct ShownTextsScan {
  std::set<TextNames> ids;                     // named in the sources
  std::vector<std::string> computedSites;      // "file:line" of every line that computes an id
  std::vector<std::filesystem::path> files;    // every file read
};

class ShownTexts {
 public:
  ShownTexts() = delete;

  // Scans the .cpp and .h files under `root`/game and `root`/app, tests and the id table itself left
  // out. Throws std::runtime_error when neither folder exists.
  static ShownTextsScan ScanSources(const std::filesystem::path& root);
  // The ids named in one source text (file name for the sites).
  static void ScanText(const std::string& content, const std::string& fileName, ShownTextsScan& scan);

  // The ids the game computes from its tables: country names, location descriptions, months.
  static std::set<TextNames> FromTables();

  // The files (relative to the root, "/"-separated) whose computed ids FromTables follows.
  static const std::set<std::string>& FollowedFiles();

  // Both: every id the game shows.
  static std::set<TextNames> All(const std::filesystem::path& root, ShownTextsScan* scan = nullptr);

  // The shown ids that `texts` (one language's file) lacks or gives empty.
  static std::vector<TextNames> Blanks(const std::set<TextNames>& shown, const std::map<TextNames, std::string>& texts);
};
