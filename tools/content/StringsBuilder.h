#pragma once
// Builds the text tables "LanguageData/{LANG}/strings" (a FlexBuffers vector of 1,423 strings indexed
// by text id) from assets/texts/{LANG}.txt, and copies the two font files the game's labels use into
// "Fonts/". A text a language's file lacks is the English one, but every text the game shows must be
// given in every language's file.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/localisation/TextNames.h"

struct StringsBuildResult {
  bool ok = true;
  std::vector<std::filesystem::path> inputs;  // every file read
};

class StringsBuilder {
 public:
  // The texts of one file by id. Throws std::runtime_error naming the file and line for a line that
  // is not "name = text", an unknown name, a name given twice or a bad escape.
  static std::map<TextNames, std::string> Parse(const std::filesystem::path& file);
  static std::map<TextNames, std::string> ParseText(const std::string& content, const std::string& fileName);
  // One document: the texts in id order, "" where a text is missing.
  static std::vector<std::uint8_t> Encode(const std::map<TextNames, std::string>& texts,
                                          const std::map<TextNames, std::string>& fallback);
  // Every language's document and the fonts; problems are printed to stderr. Fails when an id that
  // the game shows (ShownTexts, from the sources under `sources`) is blank in a language's own file.
  static StringsBuildResult Run(const std::filesystem::path& assets, const std::filesystem::path& out,
                                const std::filesystem::path& sources);
};
