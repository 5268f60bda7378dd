#pragma once
// Reads the word trie of a packaged spelling dictionary (the "TrieXv3" text form, usually gzip
// compressed): a header, "__DATA__", then the nodes depth first. A character opens a child of the
// current node; "$" marks the current node as a word's end and steps back to its parent; "<" steps
// back once and a digit d after "$" or "<" d-1 times; "#N;" makes the node just opened the N-th
// node kept so far (base given by the header), which shares that node's words; "\" escapes the
// character after it. Nodes are numbered in the order they are opened, leaving out word ends
// without children and nodes replaced by a reference.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace CspellTrie {

// The gzip-compressed bytes inflated; a text that is not compressed comes back as it is. Throws
// std::runtime_error on damaged data.
std::string Inflate(std::string_view bytes);

// Every word of the trie of at most maxLetters code points, as UTF-8, in trie order. Throws
// std::runtime_error on a text that is not such a trie or refers to a node that does not exist.
std::vector<std::string> Words(std::string_view text, std::size_t maxLetters);

}  // namespace CspellTrie
