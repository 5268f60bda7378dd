// The outside links of the settings and terms popups, and the "|" parts of a popup's text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/GameLinks.h"
#include "game/ui/OpenHyperlinks.h"
#include "game/ui/TextParts.h"

namespace {

TEST(GameLinks, TheMailLinkCarriesAnEncodedSubjectAndTheStorePageThePackage) {
  EXPECT_EQ(GameLinks::FeedbackMailLink(), "mailto:support@lorvane.example?subject=Lorvane%20Feedback");
  EXPECT_EQ(GameLinks::StorePage(), "https://store.lorvane.example/apps/com.lorvane.game");
  // The third text is one UTF-8 letter of two bytes, and each byte gets its own escape. An empty
  // text stays empty.
  const struct {
    const char* text;
    const char* encoded;
  } cases[] = {{"a-z_0.9~", "a-z_0.9~"}, {"a b&c=d?", "a%20b%26c%3Dd%3F"}, {"\xC3\xA9", "%C3%A9"}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(GameLinks::UrlEncode(c.text), c.encoded) << c.text;
}

TEST(GameLinks, OnlyTheTableLinksHaveAPage) {
  EXPECT_EQ(OpenHyperlinks::PageOf("terms"), std::string(GameLinks::kTermsPage));
  EXPECT_EQ(OpenHyperlinks::PageOf("privacy"), std::string(GameLinks::kPrivacyPolicyPage));
  // An id must match exactly, case included: "terms" has a page and "Terms" has none. An address
  // given as an id yields no page either.
  for (const char* id : {"", "Terms", "javascript:alert(1)", "file:///etc/passwd"})
    EXPECT_FALSE(OpenHyperlinks::PageOf(id).has_value()) << id;
}

TEST(TextParts, GivesExactlyTheAskedNumberOfParts) {
  using Parts = std::vector<std::string>;
  // Too few bars are made up with empty parts, and bars beyond the asked count stay in the last
  // part: "a|b|c|d" split in 3 ends with "c|d".
  const struct {
    const char* text;
    std::size_t count;
    Parts parts;
  } cases[] = {{"a|b|c", 3, {"a", "b", "c"}},
               {"a|b", 3, {"a", "b", ""}},
               {"a|b|c|d", 3, {"a", "b", "c|d"}},
               {"no bar", 2, {"no bar", ""}},
               {"|", 2, {"", ""}}};
  for (const auto& c : cases) EXPECT_EQ(TextParts::Split(c.text, c.count), c.parts) << c.text;
}

}  // namespace
