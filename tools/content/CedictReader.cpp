/*
 * Turns dictionary entries into toneless pinyin words. Words cuts the JSON object out of the
 * module text, parses it and hands each well-formed entry to Pinyin, which answers with the word
 * or with an empty string for an entry to leave out.
 */
#include "tools/content/CedictReader.h"

#include <array>

#include <nlohmann/json.hpp>

namespace CedictReader {

namespace {

constexpr std::size_t kMinSyllables = 2;
constexpr std::size_t kMaxSyllables = 4;

// Definitions that make an entry no word of its own for the game.
constexpr std::array<std::string_view, 14> kNotWords = {
    "variant of", "old variant of", "archaic variant of", "Japanese variant of", "erhua variant of",
    "surname ",   "see ",           "used in ",           "abbr. for ",          "(archaic",
    "(old)",      "(classical",     "(literary",          "(dialect"};

// Matches at the start of the definition only: "(archaic) prince" is refused, while a text with
// "variant of" further on is kept.
bool Kept(const std::string& definition) {
  for (std::string_view not_word : kNotWords)
    if (definition.rfind(not_word, 0) == 0) return false;
  return true;
}

}  // namespace

std::string Pinyin(std::string_view pinyin, const std::vector<std::string>& definitions) {
  bool anyKept = false;
  // One kept definition is enough to keep the entry; an entry without definitions is left out.
  for (const auto& d : definitions) anyKept = anyKept || Kept(d);
  if (!anyKept) return {};
  std::string word;
  std::size_t syllables = 0;
  std::size_t i = 0;
  while (i < pinyin.size()) {
    if (pinyin[i] == ' ') {
      ++i;
      continue;
    }
    // A syllable: lower-case letters ("u:" for ü), then its tone digit 1 to 5.
    std::size_t letters = 0;
    while (i < pinyin.size() && pinyin[i] != ' ') {
      const char c = pinyin[i];
      if (c >= 'a' && c <= 'z') {
        // "u:" is two characters but one letter: the step here passes the "u" and the shared step
        // below passes the colon, so "lu:4" adds "lü".
        if (c == 'u' && i + 1 < pinyin.size() && pinyin[i + 1] == ':') {
          word += "\xC3\xBC";  // ü
          ++i;
        } else {
          word += c;
        }
        ++letters;
      } else if (c >= '1' && c <= '5' && letters > 0 && (i + 1 == pinyin.size() || pinyin[i + 1] == ' ')) {
        // the tone, dropped
      } else {
        // One unexpected character drops the whole entry, not just its syllable. A digit passes
        // above only as the last character of a syllable that has letters, so "3D" ends here.
        return {};  // a name, a letter of the Latin alphabet, a number or punctuation
      }
      ++i;
    }
    if (letters == 0) return {};
    ++syllables;
  }
  if (syllables < kMinSyllables || syllables > kMaxSyllables) return {};
  return word;
}

std::vector<std::string> Words(std::string_view module) {
  const std::size_t start = module.find('{');
  if (start == std::string_view::npos) throw std::runtime_error("not a dictionary module");
  std::string_view body = module.substr(start);
  // The parser refuses text after the object, so the module's closing semicolon and white space
  // are cut first.
  while (!body.empty() && (body.back() == ';' || body.back() == '\n' || body.back() == ' ' || body.back() == '\r'))
    body.remove_suffix(1);
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(body);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(std::string("the dictionary does not parse: ") + e.what());
  }
  const auto all = j.find("all");
  if (all == j.end() || !all->is_array()) throw std::runtime_error("the dictionary has no entries");
  std::vector<std::string> words;
  for (const auto& entry : *all) {
    // An entry of another shape is skipped without failing the whole dictionary; the pinyin is its
    // third field and the definitions its fourth.
    if (!entry.is_array() || entry.size() < 4 || !entry[2].is_string()) continue;
    std::vector<std::string> definitions;
    // The definitions may be one string or an array of strings.
    if (entry[3].is_string()) definitions.push_back(entry[3].get<std::string>());
    else if (entry[3].is_array())
      for (const auto& d : entry[3])
        if (d.is_string()) definitions.push_back(d.get<std::string>());
    std::string word = Pinyin(entry[2].get<std::string>(), definitions);
    if (!word.empty()) words.push_back(std::move(word));
  }
  return words;
}

}  // namespace CedictReader
