/*
 * Checks the word dictionary on its own and then the service that loads it. The dictionary cases
 * cover both line endings, letters outside ASCII, short words, repeats and malformed bytes. The
 * service case writes small word lists as resources, steps the app until the game counts as
 * loaded, then switches language and draws random words.
 */
#include "game/content/AllWordsService.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/scene/GameObject.h"
#include "game/content/ContentTestFixture_test.h"
#include "game/core/Common.h"
#include "game/storage/LSh.h"

namespace {

TEST(WordDictionary, ListsAndLookups) {
  // Eight lines: without "A" seven remain, because the second CAT is counted too.
  const WordDictionary lf("CAT\nACT\nTAC\nA\nDOG\nCAT\nÉTÉ\nДОМ\n");
  const WordDictionary crlf("CAT\r\nACT\r\nTAC\r\nA\r\nDOG\r\nCAT\r\nÉTÉ\r\nДОМ\r\n");
  for (const WordDictionary* d : {&lf, &crlf}) {
    EXPECT_EQ(d->Count(), 7u);  // "A" is too short; the final line break adds nothing
    struct Case {
      std::string word;
      bool isWord;
    };
    for (const Case& c : std::vector<Case>{{"CAT", true}, {"cat", false}, {"CA", false}, {"A", false}, {"", false},
                                           {"ДОМ", true}, {"ДО", false}, {"ÉTÉ", true}, {"CATS", false}, {"\xff\xfe", false}})
      EXPECT_EQ(d->IsWord(c.word), c.isWord) << c.word;
    // Vectors compare element by element, so the matches must come back in the order of the list.
    EXPECT_EQ(d->GetWords("TCA"), (std::vector<std::string>{"CAT", "ACT", "TAC", "CAT"}));  // listed twice, held twice
    EXPECT_EQ(d->GetWords("ОМД"), (std::vector<std::string>{"ДОМ"}));
    EXPECT_FALSE(d->GetWords("XYZ"));
  }
  // Each of these letters takes two bytes in UTF-8, so the sort must move whole letters and not
  // bytes.
  EXPECT_EQ(WordDictionary::SortChars("ДОМ"), "ДМО");
  EXPECT_EQ(WordDictionary::SortChars("TAC"), "ACT");
  EXPECT_FALSE(WordDictionary("").IsWord("CAT"));
  // A "\r" anywhere in a line is dropped; a line that is not UTF-8 is skipped.
  const WordDictionary odd("C\rAT\n\xc3\nOK");
  // The lone \xc3 byte opens a two-byte sequence that never ends, so of the three lines only CAT
  // and OK are held.
  EXPECT_TRUE(odd.IsWord("CAT"));
  EXPECT_TRUE(odd.IsWord("OK"));
  EXPECT_EQ(odd.Count(), 2u);
}

class AllWordsServiceTest : public ContentTestFixture {};

TEST_F(AllWordsServiceTest, LoadsOnceTheGameHasLoadedAndOnEveryLanguageChange) {
  WriteResource("AllWordsData/EN.txt", "CAT\nACT\nTAC\n");
  WriteResource("AllWordsData/RU.txt", "ДОМ\nМОД\n");
  auto* service = engine::GameObject::Create("AllWords")->AddComponent<AllWordsService>();
  ASSERT_EQ(AllWordsService::Instance(), service);
  app.Step(3);
  EXPECT_FALSE(service->IsWord("CAT"));  // every word is rejected until the game has loaded

  AS::HasGameLoaded = true;
  app.Step(2);
  EXPECT_TRUE(service->IsWord("CAT"));
  EXPECT_FALSE(service->IsWord("ДОМ"));

  LSh::SetLanguage(Language::RU);  // rebuilt inside the write
  EXPECT_TRUE(service->IsWord("ДОМ"));
  EXPECT_FALSE(service->IsWord("CAT"));
  LSh::SetLanguage(Language::DE);  // no list: an empty dictionary
  EXPECT_FALSE(service->IsWord("ДОМ"));
  EXPECT_TRUE(app.log().Contains("no word list for DE"));

  LSh::SetLanguage(Language::EN);
  std::set<std::string> drawn;
  // The seed makes the 40 draws repeat from run to run. With CAT excluded two words remain, and
  // both must turn up.
  Common::Random().Seed(7);
  for (int i = 0; i < 40; ++i) drawn.insert(service->GetRandomWordFromLetters("TAC", {"CAT"}));
  EXPECT_EQ(drawn, (std::set<std::string>{"ACT", "TAC"}));
  // With one candidate left the draw is certain; with none left, or with letters no word has, it
  // throws.
  EXPECT_EQ(service->GetRandomWordFromLetters("CTA", {"CAT", "ACT"}), "TAC");
  EXPECT_THROW(service->GetRandomWordFromLetters("CTA", {"CAT", "ACT", "TAC"}), std::out_of_range);
  EXPECT_THROW(service->GetRandomWordFromLetters("XYZ", {}), std::out_of_range);
  EXPECT_EQ(AllWordsService::SortChars("TAC"), "ACT");
}

}  // namespace
