/*
 * Feeds small module texts to Words and compares the word lists, or expects an exception where no
 * list can be read.
 */
#include "tools/content/CommonWordsReader.h"

#include <gtest/gtest.h>

namespace {

TEST(CommonWordsReader, ReadsPlainAndCompressedLists) {
  struct Case {
    const char* module;
    std::vector<std::string> words;
  };
  // In the compressed row "Cn" keeps two letters of "de" and gives "den". The last row covers a
  // four-digit escape and an escaped apostrophe.
  const Case cases[] = {
      {"'use strict';\n\nvar commonWords = \"on,ei,ja,hän\";\n\nmodule.exports = commonWords;\n",
       {"on", "ei", "ja", "hän"}},
      // Each capital gives how many leading characters the word shares with the one before.
      {"var commonWords = decompress__default.default(\"AqueAdeCnAnãoDaEs\");", {"que", "de", "den", "não", "nãoa", "nãoas"}},
      {"var commonWords = \"l\\u00e0,c\\'est\";", {"là", "c'est"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.module);
    EXPECT_EQ(CommonWordsReader::Words(c.module), c.words);
  }
}

TEST(CommonWordsReader, RefusesAModuleWithoutAList) {
  // In turn: no such variable, a string without its closing quote, and compressed data that does
  // not start with a capital.
  for (const char* module : {"var names = \"a,b\";", "var commonWords = \"a,b", "var commonWords = decompress(\"abc\");"}) {
    SCOPED_TRACE(module);
    EXPECT_THROW(CommonWordsReader::Words(module), std::runtime_error);
  }
}

}  // namespace
