#include "tools/content/CspellTrie.h"

#include <gtest/gtest.h>

#include <zlib.h>

namespace {

std::string Trie(const std::string& data) { return "#!/usr/bin/env cspell-trie reader\nTrieXv3\nbase=32\n# comment\n__DATA__\n" + data; }

TEST(CspellTrie, ReadsTheWordsOfATrie) {
  struct Case {
    const char* data;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      // Word ends step back; a word with longer words below it is marked after them.
      {"abc$d$$2b$\n", {"abc", "abd", "ab", "b"}},
      // A digit after "$" steps back d-1 times more, "<" once.
      {"kissa$4oira$5\n", {"kissa", "koira"}},
      {"ab$c$<d$\n", {"ab", "ac", "d"}},
      // "#2;" makes x the node "b" (root 0, a 1, b 2; word ends without children are not counted),
      // sharing its words: x, xc, xd.
      {"abc$d$$2x#2;<\n", {"abc", "abd", "ab", "xc", "xd", "x"}},
      // Escaped characters are letters; multi-byte characters are one letter each.
      {"A\\-b$3\\1$\n", {"A-b", "1"}},
      {"ä\nit\ni$$3\n", {"äiti", "äit"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    auto words = CspellTrie::Words(Trie(c.data), 9);
    std::sort(words.begin(), words.end());
    auto expected = c.words;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(words, expected);
  }
}

TEST(CspellTrie, LeavesOutWordsLongerThanAsked) {
  EXPECT_EQ(CspellTrie::Words(Trie("abc$$3"), 2), std::vector<std::string>{"ab"});
}

TEST(CspellTrie, RefusesWhatIsNoTrie) {
  for (const std::string& text : {std::string("hello\nworld\n"), Trie("ab#z;"), Trie("#0;"), Trie("ab#1")}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(CspellTrie::Words(text, 9), std::runtime_error);
  }
}

TEST(CspellTrie, InflatesCompressedTextAndPassesPlainTextThrough) {
  const std::string plain = Trie("abc$d$$2b$\n");
  std::string packed(compressBound(static_cast<uLong>(plain.size())) + 32, '\0');
  z_stream z{};
  ASSERT_EQ(deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
  z.avail_in = static_cast<uInt>(plain.size());
  z.next_out = reinterpret_cast<Bytef*>(packed.data());
  z.avail_out = static_cast<uInt>(packed.size());
  ASSERT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  packed.resize(z.total_out);
  deflateEnd(&z);

  EXPECT_EQ(CspellTrie::Inflate(packed), plain);
  EXPECT_EQ(CspellTrie::Inflate(plain), plain);
  EXPECT_THROW(CspellTrie::Inflate(packed.substr(0, packed.size() / 2)), std::runtime_error);
}

}  // namespace
