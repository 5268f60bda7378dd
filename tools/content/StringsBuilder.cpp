/*
 * Turns the per-language text files into binary tables indexed by text id and puts the label fonts
 * beside them. Text flows from Parse through ParseText into a map by id, and Encode lays that map
 * over the English one. Run needs the shown ids and the English texts first, so a failure in
 * either ends it before anything is written. Later problems only clear the result's ok flag, so
 * one run reports the trouble of all languages and fonts. The helpers signal errors by throwing,
 * and Run turns those into messages.
 */
#include "tools/content/StringsBuilder.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include <flatbuffers/flexbuffers.h>

#include "game/core/Language.h"
#include "tools/content/ShownTexts.h"

namespace fs = std::filesystem;

namespace {

// Dropping "\r" here lets files with Windows line ends read the same as others; a string of blanks
// only becomes empty.
std::string Trim(std::string_view s) {
  const auto begin = s.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos) return {};
  const auto end = s.find_last_not_of(" \t\r");
  return std::string(s.substr(begin, end - begin + 1));
}

// Expects text that is already trimmed: "\s" is how a file keeps a space at either end. `where` is
// the file and line put before an error.
std::string Unescape(const std::string& raw, const std::string& where) {
  std::string out;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\\') {
      out += raw[i];
      continue;
    }
    // Steps onto the character after the backslash, and the loop's own step then passes it. So two
    // backslashes followed by n give one backslash and a plain n, not a line break.
    if (++i == raw.size()) throw std::runtime_error(where + ": a backslash ends the line");
    switch (raw[i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 's': out += ' '; break;
      case '\\': out += '\\'; break;
      default: throw std::runtime_error(where + ": unknown escape \\" + std::string(1, raw[i]));
    }
  }
  return out;
}

// Both a folder that cannot be made and a failed write end in an exception, which Run catches per
// language.
void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// The system's copy of a font (fonts-dejavu-core, fonts-droid-fallback).
fs::path FindFont(const std::string& file) {
  // The first folder that holds the file wins; subfolders are not searched.
  for (const char* dir : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/droid",
                          "/usr/share/fonts/truetype", "/usr/share/fonts"}) {
    std::error_code ec;
    if (fs::exists(fs::path(dir) / file, ec)) return fs::path(dir) / file;
  }
  // An empty path means not found; Run tests for it.
  return {};
}

}  // namespace

std::map<TextNames, std::string> StringsBuilder::ParseText(const std::string& content, const std::string& fileName) {
  std::map<TextNames, std::string> texts;
  std::istringstream in(content);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so the number in a message matches the line in an editor.
    ++number;
    const std::string where = fileName + ":" + std::to_string(number);
    // A byte order mark left in place would hide a "#" on the first line or become part of its
    // name.
    if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    // Only the first "=" separates, so "SendText = a = b" gives the text "a = b".
    const auto eq = trimmed.find('=');
    if (eq == std::string::npos) throw std::runtime_error(where + ": expected \"name = text\"");
    const std::string name = Trim(std::string_view(trimmed).substr(0, eq));
    const auto id = ParseTextNames(name);
    if (!id) throw std::runtime_error(where + ": no text is named \"" + name + "\"");
    // Trimming must come before unescaping, or the spaces written as "\s" would be cut off again.
    const std::string text = Unescape(Trim(std::string_view(trimmed).substr(eq + 1)), where);
    // emplace keeps the first text and reports the clash. An empty text is stored as an entry,
    // which Encode treats differently from a missing id.
    if (!texts.emplace(*id, text).second) throw std::runtime_error(where + ": \"" + name + "\" is given twice");
  }
  return texts;
}

std::map<TextNames, std::string> StringsBuilder::Parse(const fs::path& file) {
  // Binary mode hands the bytes over unchanged; ParseText deals with the byte order mark and "\r"
  // itself.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream content;
  content << in.rdbuf();
  return ParseText(content.str(), file.filename().string());
}

std::vector<std::uint8_t> StringsBuilder::Encode(const std::map<TextNames, std::string>& texts,
                                                 const std::map<TextNames, std::string>& fallback) {
  flexbuffers::Builder fbb(64 * 1024);
  fbb.Vector([&] {
    // Exactly one string is added per id, even when no text exists, because a reader finds a text
    // by its position.
    for (int i = 0; i < kTextNamesCount; ++i) {
      const auto id = static_cast<TextNames>(i);
      // Presence decides, not content: an id given as empty stays empty and does not take the
      // fallback.
      if (const auto it = texts.find(id); it != texts.end()) {
        fbb.String(it->second);
      } else if (const auto f = fallback.find(id); f != fallback.end()) {
        fbb.String(f->second);
      } else {
        fbb.String("");
      }
    }
  });
  // The buffer may only be fetched after Finish.
  fbb.Finish();
  return fbb.GetBuffer();
}

StringsBuildResult StringsBuilder::Run(const fs::path& assets, const fs::path& out, const fs::path& sources) {
  StringsBuildResult result;
  // The ids the game shows must be given, not blank, in every language's own file.
  std::set<TextNames> shown;
  try {
    ShownTextsScan scan;
    shown = ShownTexts::All(sources, &scan);
    result.inputs.insert(result.inputs.end(), scan.files.begin(), scan.files.end());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "content: texts FAILED: the shown ids: %s\n", e.what());
    result.ok = false;
    return result;
  }
  const fs::path folder = assets / "texts";
  std::map<TextNames, std::string> english;
  try {
    // Recorded before parsing, so the file is among the inputs even when it cannot be read.
    result.inputs.push_back(folder / "EN.txt");
    english = Parse(folder / "EN.txt");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "content: texts FAILED: %s\n", e.what());
    result.ok = false;
    return result;
  }
  int given = 0;        // texts the other languages' files give
  int filled = 0;       // ids of the other languages that read the English text
  int blankLanguages = 0;
  for (Language language : AllLanguages()) {
    const std::string name(EnumName(language));
    try {
      std::map<TextNames, std::string> texts;
      if (language == Language::EN) {
        texts = english;
      } else {
        result.inputs.push_back(folder / (name + ".txt"));
        texts = Parse(folder / (name + ".txt"));
      }
      // Checks the language's own texts, before any English filling, which would otherwise hide
      // the gaps.
      const auto blanks = ShownTexts::Blanks(shown, texts);
      if (!blanks.empty()) {
        std::string list;
        // Names at most 12 ids: 15 blanks print 12 names and then ", ...".
        for (std::size_t i = 0; i < blanks.size() && i < 12; ++i) list += (i ? ", " : "") + std::string(EnumName(blanks[i]));
        if (blanks.size() > 12) list += ", ...";
        std::fprintf(stderr, "content: texts of %s FAILED: %zu of the %zu ids the game shows are blank in %s.txt: %s\n",
                     name.c_str(), blanks.size(), shown.size(), name.c_str(), list.c_str());
        // Blank ids fail the run, yet the language's table is still written below.
        result.ok = false;
        ++blankLanguages;
      }
      if (language != Language::EN) {
        // Counts every entry, empty ones included, while the English total at the end leaves empty
        // texts out.
        given += static_cast<int>(texts.size());
        for (const auto& [id, text] : english)
          if (!texts.contains(id)) ++filled;
      }
      WriteFile(out / "LanguageData" / name / "strings.bytes", Encode(texts, english));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "content: texts of %s FAILED: %s\n", name.c_str(), e.what());
      result.ok = false;
    }
  }
  // DejaVu Sans is the labels' main font (Latin, Greek, Cyrillic); Droid Sans Fallback covers Chinese
  // and Japanese.
  for (const auto& [file, target] : {std::pair<std::string, std::string>{"DejaVuSans.ttf", "DejaVuSans.ttf"},
                                     {"DroidSansFallbackFull.ttf", "DroidSansFallback.ttf"}}) {
    const fs::path source = FindFont(file);
    std::error_code ec;
    if (source.empty()) {
      std::fprintf(stderr, "content: the font %s is not installed\n", file.c_str());
      result.ok = false;
      continue;
    }
    result.inputs.push_back(source);
    fs::create_directories(out / "Fonts", ec);
    // Sets `ec` anew, so a folder that could not be created shows up as the copy's error.
    fs::copy_file(source, out / "Fonts" / target, fs::copy_options::overwrite_existing, ec);
    if (ec) {
      std::fprintf(stderr, "content: cannot copy %s: %s\n", file.c_str(), ec.message().c_str());
      result.ok = false;
    }
  }
  int englishTexts = 0;
  for (const auto& [id, text] : english)
    if (!text.empty()) ++englishTexts;
  std::printf(
      "content: texts of %d languages: %zu ids shown by the game, blank in %d languages; %d of %d ids have an "
      "English text; the other languages' files give %d texts, %d more read the English one; fonts\n",
      kLanguageCount, shown.size(), blankLanguages, englishTexts, kTextNamesCount, given, filled);
  return result;
}
