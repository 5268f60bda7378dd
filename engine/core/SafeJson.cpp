/*
 * Reads numbers and measures nesting without trusting the document. TryParse turns every standard
 * exception from Parse, syntax error or excess depth alike, into a discarded value. Both
 * WholeInt32 overloads share one template, because json and ordered_json are separate types.
 */
#include "engine/core/SafeJson.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace engine {
namespace {

template <class BasicJson>
std::optional<std::int32_t> WholeInt32Of(const BasicJson& value) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  // Unsigned comes first because is_number_integer() is true for unsigned values too. Read as
  // int64, 18446744073709551615 would turn into -1 and pass the range check.
  if (value.is_number_unsigned()) {
    const auto v = value.template get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(kMax)) return std::nullopt;
    return static_cast<std::int32_t>(v);
  }
  if (value.is_number_integer()) {
    const auto v = value.template get<std::int64_t>();
    if (v < kMin || v > kMax) return std::nullopt;
    return static_cast<std::int32_t>(v);
  }
  if (value.is_number_float()) {
    const double v = value.template get<double>();
    // Compared as doubles before the conversion, which is undefined outside the range.
    if (!std::isfinite(v) || v != std::floor(v) || v < static_cast<double>(kMin) || v > static_cast<double>(kMax))
      return std::nullopt;
    return static_cast<std::int32_t>(v);
  }
  return std::nullopt;
}

}  // namespace

nlohmann::json SafeJson::TryParse(std::string_view text, int maxDepth) {
  try {
    return Parse(text, maxDepth);
  } catch (const std::exception&) {
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
}

bool SafeJson::WithinDepth(const nlohmann::json& value, int maxDepth) {
  if (!value.is_structured()) return true;
  // The heap-held list replaces the call stack. The root counts as depth 1: for "[[1]]" with a cap
  // of 1, the outer array passes, the inner one is queued with 2 and gives false.
  std::vector<std::pair<const nlohmann::json*, int>> pending{{&value, 1}};
  while (!pending.empty()) {
    auto [node, depth] = pending.back();
    pending.pop_back();
    if (depth > maxDepth) return false;
    for (const auto& child : *node) {
      if (child.is_structured()) pending.emplace_back(&child, depth + 1);
    }
  }
  return true;
}

std::optional<std::int32_t> SafeJson::WholeInt32(const nlohmann::json& value) { return WholeInt32Of(value); }
std::optional<std::int32_t> SafeJson::WholeInt32(const nlohmann::ordered_json& value) { return WholeInt32Of(value); }

}  // namespace engine
