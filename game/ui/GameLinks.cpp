#include "game/ui/GameLinks.h"

#include <cctype>

std::string GameLinks::UrlEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
  return out;
}

std::string GameLinks::FeedbackMailLink() {
  return "mailto:" + std::string(kSupportAddress) + "?subject=" + UrlEncode("Lorvane Feedback");
}

std::string GameLinks::StorePage() { return std::string(kStorePagePrefix) + std::string(kPackageIdentifier); }
