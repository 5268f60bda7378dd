/*
 * Turns letters into one-byte codes and back, a letter's code being its position in the language's
 * table. The constructor fills the reverse map that Encode searches.
 */
#include "tools/content/Alphabet.h"

#include <algorithm>

#include "game/content/CharsLookup.h"
#include "game/content/LetterText.h"

Alphabet::Alphabet(Language language) : language_(language), letters_(CharsLookup::CharsForLanguage(language)) {
  for (std::size_t i = 0; i < letters_.size(); ++i) codes_[letters_[i]] = static_cast<unsigned char>(i);
}

std::optional<Code> Alphabet::Encode(std::u32string_view letters) const {
  Code code;
  code.reserve(letters.size());
  for (char32_t c : letters) {
    const auto it = codes_.find(c);
    if (it == codes_.end()) return std::nullopt;
    code.push_back(static_cast<char>(it->second));
  }
  return code;
}

std::u32string Alphabet::Letters(std::string_view code) const {
  std::u32string out;
  out.reserve(code.size());
  // The code must come from this same alphabet; the cast keeps codes above 127 from turning into
  // negative indices where char is signed.
  for (char c : code) out.push_back(letters_[static_cast<unsigned char>(c)]);
  return out;
}

std::string Alphabet::Utf8(std::string_view code) const { return LetterText::ToUtf8(Letters(code)); }

Code SortedKey(std::string_view code) {
  Code key(code);
  // Compared as unsigned, so that codes from 128 up sort after the lower ones on every platform.
  std::sort(key.begin(), key.end(), [](char a, char b) {
    return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
  });
  return key;
}
