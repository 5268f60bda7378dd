#pragma once
// The casing rules of one culture. Upper-casing maps each code point on its own (the simple mapping:
// "ß" stays "ß", accents stay), with the Turkic dotted capital İ for a lower-case i in Turkish and
// Azerbaijani. Bytes that are not UTF-8 come out as U+FFFD.
#include <string>
#include <string_view>

class TextInfo {
 public:
  explicit TextInfo(std::string cultureName);

  const std::string& CultureName() const { return cultureName_; }
  std::string ToUpper(std::string_view text) const;
  char32_t ToUpper(char32_t codePoint) const;

 private:
  std::string cultureName_;
  bool turkic_ = false;
};
