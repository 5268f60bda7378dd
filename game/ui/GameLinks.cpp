/*
 * Joins the header's constants into the feedback mail link and the store page address; only the
 * mail subject passes through the encoder.
 */
#include "game/ui/GameLinks.h"

std::string GameLinks::UrlEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    // The unsigned value keeps byte >> 4 within 0 to 15 where char is signed: 0xC3 gives the
    // digits C and 3.
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '.' || c == '_' || c == '~';
    if (unreserved) {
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
