/*
 * Orders scores by points, then by collated name, and falls back to plain byte order whenever ICU
 * gives no collator or fails a comparison.
 */
#include "game/services/ScoreOrder.h"

#include <memory>

#include <unicode/coll.h>
#include <unicode/unistr.h>

namespace ScoreOrder {

int CompareNames(std::string_view a, std::string_view b) {
  // One collator per thread: the boards are sorted on the loads' threads.
  thread_local std::unique_ptr<icu::Collator> collator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    // A failed creation stays null for the thread's life: it is not tried again, and later calls
    // on that thread compare bytes.
    return U_SUCCESS(status) ? std::move(made) : nullptr;
  }();
  if (!collator) return a.compare(b);
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult result = collator->compareUTF8(icu::StringPiece(a.data(), static_cast<std::int32_t>(a.size())),
                                                        icu::StringPiece(b.data(), static_cast<std::int32_t>(b.size())),
                                                        status);
  if (U_FAILURE(status)) return a.compare(b);
  // UCOL_LESS, UCOL_EQUAL and UCOL_GREATER are -1, 0 and 1.
  return static_cast<int>(result);
}

bool Before(const Score& a, const Score& b) {
  if (a.Points != b.Points) return a.Points > b.Points;
  return CompareNames(a.UserName, b.UserName) < 0;
}

}  // namespace ScoreOrder
