#pragma once
// The one order in which the database delivers children: keys that are the decimal form of a
// 32-bit integer (no leading zeros, no "+", "-0" excluded) come first, by numeric value; every other
// key follows, by byte order. Ordered queries sort values by type (missing/null, false, true,
// numbers, strings, objects), then within the type, and break ties with this key order.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

std::optional<std::int32_t> IntegerKey(std::string_view key);
bool ChildKeyLess(std::string_view a, std::string_view b);

// Negative, zero or positive as `a` sorts before, with or after `b` (a missing child is null).
int CompareQueryValues(const nlohmann::json& a, const nlohmann::json& b);

}  // namespace platform
