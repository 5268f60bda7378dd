/*
 * Gathers text ids in two ways and joins them in All. ScanSources picks the source files and
 * passes each to ScanText, which adds the ids it finds and the lines that compute one to a shared
 * ShownTextsScan. FromTables walks the game's data for ids that no source line spells out, and
 * FollowedFiles names the files whose computing lines those walks cover. Blanks then holds the
 * joined set against one language's texts.
 */
#include "tools/content/ShownTexts.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "game/content/WorldTourData.h"
#include "game/modes/ChallengesData.h"
#include "game/localisation/TextLocalisation.h"

namespace fs = std::filesystem;

namespace {

// Each byte of a multi-byte UTF-8 character is 0x80 or above, so a name such as Dombås is read
// whole. The cast is needed because char may be signed, which would make those bytes negative.
bool IsIdentifier(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;  // six members hold non-ASCII letters
}

bool IsSource(const fs::path& path) {
  const std::string name = path.filename().string();
  if (path.extension() != ".cpp" && path.extension() != ".h") return false;
  if (name.find("_test") != std::string::npos) return false;  // tests and their fixtures
  return name != "TextNames.h" && name != "TextNames.cpp";
}

// The generic form has "/" on every platform, so the sites built from it can be compared with the
// entries of FollowedFiles.
std::string Relative(const fs::path& path, const fs::path& root) {
  return path.lexically_relative(root).generic_string();
}

}  // namespace

// Goes through the text once and collects the current line's code without comments and with each
// literal reduced to "". Member names and computing calls are looked for only when a line ends;
// string literals are looked up as soon as they are read.
void ShownTexts::ScanText(const std::string& content, const std::string& fileName, ShownTextsScan& scan) {
  // Code, string literals and comments are told apart; only code and literals count.
  constexpr std::string_view kMember = "TextNames::";
  int line = 1;
  std::string code;  // the code of the current line, literals blanked
  // Also called for the newlines inside block comments and raw literals, so that the line numbers
  // of later sites stay right.
  const auto endLine = [&] {
    if (code.find("static_cast<TextNames>") != std::string::npos || code.find("ParseTextNames(") != std::string::npos)
      scan.computedSites.push_back(fileName + ":" + std::to_string(line));
    for (std::size_t at = code.find(kMember); at != std::string::npos; at = code.find(kMember, at + 1)) {
      if (at > 0 && IsIdentifier(code[at - 1])) continue;  // another enumeration's TextNames
      // Takes the whole identifier, so PlayTextX is looked up as such and not as PlayText.
      std::size_t end = at + kMember.size();
      while (end < code.size() && IsIdentifier(code[end])) ++end;
      if (const auto id = ParseTextNames(std::string_view(code).substr(at + kMember.size(), end - at - kMember.size())))
        scan.ids.insert(*id);
    }
    code.clear();
    ++line;
  };
  const std::size_t n = content.size();
  for (std::size_t i = 0; i < n;) {
    const char c = content[i];
    if (c == '\n') {
      endLine();
      ++i;
    } else if (c == '/' && i + 1 < n && content[i + 1] == '/') {
      while (i < n && content[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < n && content[i + 1] == '*') {
      i += 2;
      while (i < n && !(content[i] == '*' && i + 1 < n && content[i + 1] == '/')) {
        if (content[i] == '\n') endLine();
        ++i;
      }
      i += 2;
    } else if (c == 'R' && i + 1 < n && content[i + 1] == '"' && (i == 0 || !IsIdentifier(content[i - 1]))) {
      // A raw literal: R"delim( ... )delim"
      const std::size_t open = content.find('(', i + 2);
      if (open == std::string::npos) break;
      // For R"x(a)x" this is )x", so quotes, slashes and other brackets inside the literal do not
      // end it.
      const std::string close = ")" + content.substr(i + 2, open - i - 2) + "\"";
      const std::size_t end = content.find(close, open);
      const std::size_t stop = end == std::string::npos ? n : end + close.size();
      for (std::size_t k = i; k < stop; ++k)
        if (content[k] == '\n') endLine();
      code += "\"\"";
      i = stop;
    } else if (c == '"' || (c == '\'' && !(i > 0 && content[i - 1] >= '0' && content[i - 1] <= '9'))) {
      // (a quote after a digit separates digits)
      std::string literal;
      bool escaped = false;
      std::size_t k = i + 1;
      // Stops at a newline too and leaves it to the outer loop, so an unclosed quote reaches no
      // further than its line and the line is still counted.
      for (; k < n && content[k] != c && content[k] != '\n'; ++k) {
        if (content[k] == '\\') {
          escaped = true;
          ++k;
          continue;
        }
        literal += content[k];
      }
      // Escapes are left out of `literal`, so "Play\tText" would read as PlayText; a literal with
      // an escape is therefore not looked up. Character literals are skipped as well.
      if (c == '"' && !escaped)
        if (const auto id = ParseTextNames(literal)) scan.ids.insert(*id);
      code += "\"\"";
      i = k < n && content[k] == c ? k + 1 : k;
    } else {
      code += c;
      ++i;
    }
  }
  // The last line may have no newline after it, and its code would go unread without this call.
  endLine();
}

ShownTextsScan ShownTexts::ScanSources(const fs::path& root) {
  ShownTextsScan scan;
  bool any = false;
  std::vector<fs::path> files;
  for (const char* folder : {"game", "app"}) {
    const fs::path dir = root / folder;
    std::error_code ec;
    // With the error code a missing folder gives false instead of an exception, so one of the two
    // folders is enough.
    if (!fs::is_directory(dir, ec)) continue;
    any = true;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
      if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
  }
  if (!any) throw std::runtime_error("no game/ or app/ sources under " + root.string());
  // Directory iteration has no fixed order; sorting keeps the files and sites in the same order on
  // every run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream content;
    content << in.rdbuf();
    ScanText(content.str(), Relative(file, root), scan);
    scan.files.push_back(file);
  }
  return scan;
}

const std::set<std::string>& ShownTexts::FollowedFiles() {
  static const std::set<std::string> files = {
      "game/content/WorldTourData.cpp",          // country names, location descriptions and names
      "game/localisation/TextLocalisation.cpp",  // month names
      "game/localisation/LocalisedText.cpp",     // scene data's member names, which are literals
  };
  return files;
}

std::set<TextNames> ShownTexts::FromTables() {
  std::set<TextNames> ids;
  WorldTourData::Configure();
  for (const auto& country : WorldTourData::CountryList()) ids.insert(country->TranslationKey());
  for (const auto& [location, id] : WorldTourData::locationDescMap()) ids.insert(id);
  for (const auto& location : WorldTourData::Locations()) {
    // Members have no spaces or hyphens, so a name like "New Zealand" is looked up as NewZealand.
    // A name that matches no member is passed over without an error.
    std::string key;
    for (char c : location->Name)
      if (c != ' ' && c != '-') key += c;
    if (const auto id = ParseTextNames(key)) ids.insert(*id);
  }
  // The expeditions' names, or their countries' where a row has no name to show.
  for (const auto& location : ChallengesData::ChallengeLocations()) {
    // Works on a copy, because the name may be cleared and the table's own entry must stay as it
    // is. The three bytes are UTF-8 for U+FFFD, the replacement character, so a name that holds
    // one gives way to the country's name.
    Location shown = *location;
    if (shown.Name.find("\xEF\xBF\xBD") != std::string::npos) shown.Name.clear();
    std::string key;
    for (char c : shown.Name.empty() ? shown.CountryName : shown.Name)
      if (c != ' ' && c != '-') key += c;
    if (const auto id = ParseTextNames(key)) ids.insert(*id);
  }
  for (const auto& [month, id] : TextLocalisation::monthTexts()) ids.insert(id);
  return ids;
}

// The ids are copied before the tables' ids are merged in, so the scan handed out holds only those
// named in the sources.
std::set<TextNames> ShownTexts::All(const fs::path& root, ShownTextsScan* scanOut) {
  ShownTextsScan scan = ScanSources(root);
  std::set<TextNames> ids = scan.ids;
  ids.merge(FromTables());
  if (scanOut) *scanOut = std::move(scan);
  return ids;
}

std::vector<TextNames> ShownTexts::Blanks(const std::set<TextNames>& shown,
                                          const std::map<TextNames, std::string>& texts) {
  std::vector<TextNames> blanks;
  // A text of nothing but spaces, tabs and newlines counts as blank too. The result follows the
  // order of the set.
  for (TextNames id : shown) {
    const auto it = texts.find(id);
    if (it == texts.end() || it->second.find_first_not_of(" \t\n") == std::string::npos) blanks.push_back(id);
  }
  return blanks;
}
