#pragma once
// The two kinds of word report: a real word the level refused, or a word of the level that is none.
#include <cstdint>
#include <string_view>

enum class ReportType : std::int32_t { WordMissing = 0, InvalidWord = 1 };

// The enumerator name, as the report record carries it.
std::string_view EnumName(ReportType value);
