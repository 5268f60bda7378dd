#pragma once
// The game's outside addresses: the support mail box, the privacy-policy and terms pages, and the
// game's page in the app store (built from the package identifier). Plain values; the links are
// opened through engine::Application::OpenURL, which takes only web and mail links.
#include <string>
#include <string_view>

class GameLinks {
 public:
  GameLinks() = delete;

  static constexpr std::string_view kSupportAddress = "support@lorvane.example";
  static constexpr std::string_view kPrivacyPolicyPage = "https://lorvane.example/privacy";
  static constexpr std::string_view kTermsPage = "https://lorvane.example/terms";
  static constexpr std::string_view kPackageIdentifier = "com.lorvane.game";
  static constexpr std::string_view kStorePagePrefix = "https://store.lorvane.example/apps/";

  // "mailto:" + the support address + "?subject=" + the URL-encoded "Lorvane Feedback".
  static std::string FeedbackMailLink();
  // The game's own page in the store.
  static std::string StorePage();
  // Percent-encoding of every byte outside the unreserved characters (letters, digits, "-._~").
  static std::string UrlEncode(std::string_view text);
};
