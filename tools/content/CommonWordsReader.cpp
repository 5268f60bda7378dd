/*
 * Finds the string assigned to the common words list in a JavaScript module, unescapes it into
 * code points and splits it into UTF-8 words. Words tells the two forms apart by the text before
 * the opening quote: a plain list is cut at commas, a compressed one is rebuilt word by word from
 * the word before.
 */
#include "tools/content/CommonWordsReader.h"

#include "game/content/LetterText.h"

namespace CommonWordsReader {

namespace {

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The JavaScript string literal that starts at text[at] (its quote), unescaped, as code points.
std::u32string StringLiteral(std::string_view text, std::size_t at) {
  const char quote = text[at];
  std::string utf8;
  std::u32string out;
  std::size_t i = at + 1;
  // Plain bytes are gathered and decoded together, so a letter of several UTF-8 bytes is not
  // split. An escape flushes first to keep its place in the text.
  auto flush = [&] {
    out += LetterText::ToCodePoints(utf8);
    utf8.clear();
  };
  for (; i < text.size() && text[i] != quote; ++i) {
    if (text[i] != '\\') {
      utf8.push_back(text[i]);
      continue;
    }
    if (++i >= text.size()) break;
    const char e = text[i];
    if (e == 'u' && i + 4 < text.size()) {
      int value = 0;
      for (int k = 1; k <= 4; ++k) {
        const int h = Hex(text[i + static_cast<std::size_t>(k)]);
        if (h < 0) throw std::runtime_error("a damaged escape in the word list");
        // Four hex digits build one value: "00e0" gives 14 * 16 + 0 = 224, the letter "à".
        value = value * 16 + h;
      }
      flush();
      out.push_back(static_cast<char32_t>(value));
      i += 4;
    } else {
      utf8.push_back(e == 'n' ? '\n' : e == 't' ? '\t' : e);
    }
  }
  // The loop stops either at the closing quote or at the end of the text; the latter means an
  // unclosed string.
  if (i >= text.size()) throw std::runtime_error("the word list's string does not end");
  flush();
  return out;
}

}  // namespace

std::vector<std::string> Words(std::string_view module) {
  const std::size_t name = module.find("commonWords =");
  if (name == std::string_view::npos) throw std::runtime_error("no common words in the module");
  const std::size_t quote = module.find_first_of("\"'", name);
  if (quote == std::string_view::npos) throw std::runtime_error("no common words in the module");
  const bool compressed = module.substr(name, quote - name).find("decompress") != std::string_view::npos;
  const std::u32string list = StringLiteral(module, quote);

  std::vector<std::string> words;
  if (!compressed) {
    std::size_t start = 0;
    // After the last word start becomes size + 1, which ends the loop. Empty items between commas
    // are skipped.
    while (start <= list.size()) {
      std::size_t end = list.find(U',', start);
      if (end == std::u32string::npos) end = list.size();
      if (end > start) words.push_back(LetterText::ToUtf8(list.substr(start, end - start)));
      start = end + 1;
    }
    return words;
  }
  std::u32string last;
  std::size_t i = 0;
  while (i < list.size()) {
    const char32_t shared = list[i++];
    if (shared < U'A' || shared > U'Z') throw std::runtime_error("a damaged compressed word list");
    std::size_t end = i;
    while (end < list.size() && !(list[end] >= U'A' && list[end] <= U'Z')) ++end;
    // The shared count is in code points, which is why the list is not kept as UTF-8: after "não",
    // "Da" keeps three letters and gives "nãoa". The count is capped at the length of the last
    // word.
    last = last.substr(0, std::min<std::size_t>(shared - U'A', last.size())) + list.substr(i, end - i);
    words.push_back(LetterText::ToUtf8(last));
    i = end;
  }
  return words;
}

}  // namespace CommonWordsReader
