#pragma once
// Reads a packaged list of common words: a JavaScript module that assigns the list to
// "commonWords", either as one string of words separated by commas or as the argument of a
// decompress call, where each word is written as a capital letter giving how many leading
// characters it shares with the word before (A none, B one, ...) and the characters that follow.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace CommonWordsReader {

// The words in the list's order (most common first), as UTF-8. Throws std::runtime_error when the
// text holds no such list.
std::vector<std::string> Words(std::string_view module);

}  // namespace CommonWordsReader
