#include "game/config/InvariantNumber.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// The white space the class-library number styles allow around a number.
bool IsNumberSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsNumberSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsNumberSpace(text.back())) text.remove_suffix(1);
  return text;
}

// from_chars takes '-' but not '+': drop one leading '+' unless another sign follows it.
std::string_view WithoutPlus(std::string_view text) {
  if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text, auto&&... format) {
  text = WithoutPlus(Trimmed(text));
  if (text.empty()) return std::nullopt;
  T value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value, format...);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::int32_t> InvariantNumber::ParseInt(std::string_view text) { return ParseWhole<std::int32_t>(text); }

std::optional<float> InvariantNumber::ParseFloat(std::string_view text) {
  // "inf" and "nan" are what from_chars reads as such; a tuning value must be a plain number.
  const auto value = ParseWhole<float>(text, std::chars_format::general);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}
