/*
 * Maps a report type to its name; an unlisted value gives empty text.
 */
#include "game/modes/ReportType.h"

std::string_view EnumName(ReportType value) {
  switch (value) {
    case ReportType::WordMissing:
      return "WordMissing";
    case ReportType::InvalidWord:
      return "InvalidWord";
  }
  return {};
}
