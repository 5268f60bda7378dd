/*
 * Build reads each file of the source through TakeFile, which resolves the path, converts the
 * bytes to UTF-8 and lets TakeWords pick out the raw words. Every raw word passes through
 * Normalise, which returns the encoded word or nothing. The gathered codes are then sorted and
 * made unique, the excluded words are removed, and the common list is cut down to what remains.
 * Those steps depend on their order, because the searches and the intersection need sorted lists.
 */
#include "tools/content/WordListBuilder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "game/content/LetterText.h"
#include "tools/content/CedictReader.h"
#include "tools/content/CommonWordsReader.h"
#include "tools/content/CspellTrie.h"

namespace {

// The result is a view into the argument's text, so it must not outlive that text.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

bool IsUpper(char32_t c) { return u_isupper(static_cast<UChar32>(c)) || u_istitle(static_cast<UChar32>(c)); }

// Empty fields are kept, so "a,,b" gives three fields and column numbers stay right. The loop runs
// one step past the last character to close the final field.
std::vector<std::string_view> SplitCsv(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= line.size(); ++i) {
    if (i == line.size() || line[i] == ',') {
      fields.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  return fields;
}

}  // namespace

// source and alphabet are kept as references and must outlive the builder.
WordListBuilder::WordListBuilder(const WordSource& source, const Alphabet& alphabet, std::filesystem::path assets,
                                 std::filesystem::path npm)
    : source_(source), alphabet_(alphabet), assets_(std::move(assets)), npm_(std::move(npm)) {
  const std::u32string pairs = LetterText::ToCodePoints(source.folding);
  std::size_t i = 0;
  while (i < pairs.size()) {
    const char32_t from = pairs[i++];
    // The replacement runs up to the next space and may hold several letters: "ÆAE" maps Æ to
    // "AE".
    std::u32string to;
    while (i < pairs.size() && pairs[i] != U' ') to.push_back(pairs[i++]);
    ++i;
    folding_.emplace_back(from, to);
  }
}

std::filesystem::path WordListBuilder::PathOf(WordSourceKind kind, const std::string& path) const {
  if (IsAssetKind(kind)) return assets_ / path;
  if (!IsNpmKind(kind)) return path;
  const std::filesystem::path file = npm_ / path;
  if (!std::filesystem::exists(file)) {
    // The package is the first folder of the path, or the first two for a scoped one ("@scope/name").
    const std::size_t slash = path.find('/');
    // For "@cspell/dict-fi-fi/dict/fi-fi.trie.gz" the second slash ends the name, giving
    // "@cspell/dict-fi-fi". Without any slash the whole path is named.
    const std::size_t end = path.starts_with('@') && slash != std::string::npos ? path.find('/', slash + 1) : slash;
    throw std::runtime_error("the npm package " + path.substr(0, end) + " is missing (no " + file.string() +
                             "): run scripts/setup to install the pinned word lists");
  }
  return file;
}

std::string WordListBuilder::ReadAsUtf8(const std::filesystem::path& path, const std::string& encoding) const {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read word source " + path.string());
  std::ostringstream buffer;
  buffer << in.rdbuf();
  std::string bytes = std::move(buffer).str();
  // UTF-8 input is returned byte for byte. The compressed packages rely on this, as they are read
  // under that name and inflated later.
  if (encoding == "UTF-8") return bytes;
  const icu::UnicodeString text(bytes.data(), static_cast<int32_t>(bytes.size()), encoding.c_str());
  std::string utf8;
  text.toUTF8String(utf8);
  return utf8;
}

std::optional<Code> WordListBuilder::Normalise(std::u32string_view raw) const {
  if (raw.size() < kMinLength) return std::nullopt;
  // Proper nouns and abbreviations carry capitals; German capitalises its nouns, so there only a
  // capital after the first letter gives a word away.
  for (std::size_t i = source_.capitalisedNouns ? 1 : 0; i < raw.size(); ++i)
    if (IsUpper(raw[i])) return std::nullopt;
  std::u32string word;
  word.reserve(raw.size());
  for (char32_t c : raw) {
    // Folding compares with the upper-cased letter, so the left side of each folding pair must be
    // upper case.
    c = LetterText::ToUpper(c, source_.language);
    // The two kana blocks lie 0x60 apart: カ U+30AB becomes か U+304B. The long-vowel mark is
    // outside the range and stays as it is.
    if (source_.kind == WordSourceKind::Mecab && !source_.katakana && c >= U'\u30A1' && c <= U'\u30F6')
      c -= 0x60;  // katakana to hiragana
    bool folded = false;
    for (const auto& [from, to] : folding_) {
      if (c == from) {
        word += to;
        folded = true;
        break;
      }
    }
    if (!folded) word.push_back(c);
  }
  // The length is checked again because folding can lengthen a word: nine letters with one Æ
  // become ten and are dropped.
  if (word.size() < kMinLength || word.size() > kMaxLength) return std::nullopt;
  return alphabet_.Encode(word);
}

void WordListBuilder::TakeWords(WordSourceKind kind, const std::string& text, std::vector<Code>& out,
                                std::size_t maxLetters) const {
  // A maxLetters of 0 means the game's limit of 9, while 7 gives 7; a larger value cannot raise
  // the limit.
  const std::size_t longest = maxLetters ? std::min(maxLetters, kMaxLength) : kMaxLength;
  std::vector<std::string> packaged;
  switch (kind) {
    case WordSourceKind::CspellTrie:
      packaged = CspellTrie::Words(CspellTrie::Inflate(text), longest);
      break;
    case WordSourceKind::Cedict:
      packaged = CedictReader::Words(text);
      break;
    case WordSourceKind::CommonWords:
      packaged = CommonWordsReader::Words(text);
      break;
    default:
      break;
  }
  for (const auto& token : packaged) {
    try {
      auto code = Normalise(LetterText::ToCodePoints(token));
      // Only the trie reader is given the limit, so for the other packaged kinds it is applied
      // here.
      if (code && code->size() <= longest) out.push_back(std::move(*code));
    } catch (const std::invalid_argument&) {
      // a damaged entry of the package
    }
  }
  // A package that yielded no words must not fall through to the line reader, which is for the
  // plain text kinds.
  if (!packaged.empty() || IsNpmKind(kind)) return;
  std::size_t start = 0;
  bool first = true;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line = Trim(std::string_view(text).substr(start, end - start));
    // start moves on before any continue below, so a skipped line cannot be read twice. A last
    // line without a newline ends at text.size(), which ends the loop.
    start = end + 1;
    const bool firstLine = first;
    first = false;
    std::string_view token;
    switch (kind) {
      case WordSourceKind::WordList:
        token = line;
        break;
      case WordSourceKind::Authored:
        // The second Trim removes the blanks left before a comment: "word # note" gives "word". A
        // line that is all comment gives an empty token and is skipped below.
        token = Trim(line.substr(0, line.find('#')));
        break;
      case WordSourceKind::Hunspell:
        if (firstLine) continue;  // the word count
        token = line.substr(0, line.find_first_of("/\t "));
        break;
      case WordSourceKind::Mecab: {
        const auto fields = SplitCsv(line);
        // Column 12 is read below, so shorter rows are skipped. The Japanese literals match
        // because the text has been converted to UTF-8 by now.
        if (fields.size() < 12) continue;
        const bool inflected = fields[4] == "動詞" || fields[4] == "形容詞";
        if (inflected && fields[9] != "基本形") continue;  // verbs and adjectives by their base form
        // fields goes away at the end of this case, but the token points into text and stays
        // valid.
        token = fields[11];
        break;
      }
      default:
        continue;
    }
    if (token.empty()) continue;
    std::u32string raw;
    try {
      raw = LetterText::ToCodePoints(token);
    } catch (const std::invalid_argument&) {
      continue;  // a damaged line of the source
    }
    if (auto code = Normalise(raw)) out.push_back(std::move(*code));
  }
}

void WordListBuilder::TakeFile(const WordFile& file, const std::string& encoding, WordList& list,
                               std::vector<Code>& out) const {
  // PathOf stays outside the try, so its message about a missing package is not prefixed with the
  // path a second time.
  const std::filesystem::path path = PathOf(file.kind, file.path);
  list.inputs.push_back(path);
  try {
    TakeWords(file.kind, ReadAsUtf8(path, encoding), out, file.maxLetters);
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(path.string() + ": " + e.what());
  }
}

WordList WordListBuilder::Build() const {
  WordList list;
  for (const auto& p : source_.paths) TakeFile({source_.kind, p, 0}, source_.encoding, list, list.words);
  for (const auto& file : source_.extra) TakeFile(file, "UTF-8", list, list.words);
  // unique removes only neighbouring duplicates, hence the sort first.
  std::sort(list.words.begin(), list.words.end());
  list.words.erase(std::unique(list.words.begin(), list.words.end()), list.words.end());
  for (const auto& file : source_.common) TakeFile(file, file.kind == source_.kind ? source_.encoding : "UTF-8", list, list.common);
  // Words the game leaves out (assets/words/{LANG}.exclude, when there is one).
  const std::filesystem::path exclude = assets_ / "words" / (std::string(EnumName(source_.language)) + ".exclude");
  if (std::filesystem::exists(exclude)) {
    list.inputs.push_back(exclude);
    std::vector<Code> dropped;
    // The exclude file uses the same language and folding as the words, so an accented entry
    // matches its folded form. own is declared before the builder that refers to it.
    const WordSource own{source_.language, WordSourceKind::Authored, {}, "UTF-8", false, false, source_.folding, {}, {}};
    const WordListBuilder excluded(own, alphabet_, assets_);
    excluded.TakeWords(WordSourceKind::Authored, excluded.ReadAsUtf8(exclude, "UTF-8"), dropped);
    std::sort(dropped.begin(), dropped.end());
    std::erase_if(list.words, [&](const Code& w) { return std::binary_search(dropped.begin(), dropped.end(), w); });
  }
  std::sort(list.common.begin(), list.common.end());
  list.common.erase(std::unique(list.common.begin(), list.common.end()), list.common.end());
  // The intersection comes after the exclusion, so an excluded word also disappears from the
  // common list.
  std::vector<Code> known;
  std::set_intersection(list.common.begin(), list.common.end(), list.words.begin(), list.words.end(),
                        std::back_inserter(known));
  list.common = std::move(known);
  return list;
}
