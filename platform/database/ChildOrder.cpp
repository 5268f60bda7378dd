/*
 * Supplies the two comparisons that ordering children needs: one for keys, one for the values a
 * query sorts by. The key comparison first tries both keys as integers and falls back to bytes.
 * The value comparison ranks by type and looks inside only numbers and strings, so its zero means
 * that the caller still has to compare keys.
 */
#include "platform/database/ChildOrder.h"

#include <charconv>
#include <limits>

namespace platform {

std::optional<std::int32_t> IntegerKey(std::string_view key) {
  if (key.empty()) return std::nullopt;
  std::string_view digits = key.front() == '-' ? key.substr(1) : key;
  // Ten digits hold any 32-bit value and cannot overflow the 64-bit parse; 2147483648 gets this
  // far and is refused by the range check below.
  if (digits.empty() || digits.size() > 10) return std::nullopt;
  if (digits.size() > 1 && digits.front() == '0') return std::nullopt;
  if (key.front() == '-' && digits == "0") return std::nullopt;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  std::int64_t value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (key.front() == '-') value = -value;
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

bool ChildKeyLess(std::string_view a, std::string_view b) {
  auto ia = IntegerKey(a), ib = IntegerKey(b);
  if (ia && ib) return *ia < *ib;
  // Exactly one key is an integer here, and it sorts first: "10" comes before "A".
  if (ia || ib) return ia.has_value();
  return a < b;  // std::string_view compares as unsigned bytes through char_traits<char>::compare
}

namespace {
int TypeRank(const nlohmann::json& v) {
  if (v.is_null()) return 0;
  if (v.is_boolean()) return v.get<bool>() ? 2 : 1;
  if (v.is_number()) return 3;
  if (v.is_string()) return 4;
  return 5;
}
}  // namespace

int CompareQueryValues(const nlohmann::json& a, const nlohmann::json& b) {
  int ra = TypeRank(a), rb = TypeRank(b);
  if (ra != rb) return ra < rb ? -1 : 1;
  if (ra == 3) {
    double x = a.get<double>(), y = b.get<double>();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  if (ra == 4) {
    const auto& x = a.get_ref<const std::string&>();
    const auto& y = b.get_ref<const std::string&>();
    int c = std::string_view(x).compare(y);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  return 0;  // nulls, equal booleans and objects tie; the key order decides
}

}  // namespace platform
