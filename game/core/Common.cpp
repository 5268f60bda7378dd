/*
 * Supplies shared helpers for random numbers, user-name characters, time and digests. Random
 * chooses between one process-wide generator and one per thread by asking which thread is calling.
 * The character list is built once, on first use, and only read afterwards. Timestamp reads the
 * engine's clock, so a replaced time source moves it too.
 */
#include "game/core/Common.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/ProcessState.h"

namespace {

std::vector<char32_t> BuildAllowedCharacters() {
  std::vector<char32_t> chars;
  // 134 upper-case letters, 133 lower-case ones, 10 digits and 7 signs make 284; İ accounts for
  // the difference between the cases.
  chars.reserve(284);
  auto addRange = [&chars](char32_t first, char32_t last) {
    for (char32_t c = first; c <= last; ++c) chars.push_back(c);
  };
  auto addList = [&chars](std::initializer_list<char32_t> list) { chars.insert(chars.end(), list); };

  // Upper case.
  addRange(U'A', U'Z');
  addList({U'Á', U'Ä', U'Å', U'Æ', U'Ç', U'È', U'É', U'Í', U'Ñ', U'Ó', U'Ô', U'Ö', U'Ø', U'Ú', U'Ü', U'Ý'});
  addList({U'Ą', U'Ć', U'Č', U'Ď', U'Đ', U'Ė', U'Ę', U'Ě', U'Ğ', U'Į', U'İ', U'Ĺ', U'Ľ', U'Ł', U'Ń',
           U'Ň', U'Ő', U'Ŕ', U'Ř', U'Ś', U'Ş', U'Š', U'Ť', U'Ū', U'Ů', U'Ű', U'Ų', U'Ź', U'Ż', U'Ž'});
  addList({U'\u018F'});  // Ə
  // The capital range is split because U+03A2 is unassigned; the lower-case range below skips
  // U+03C2, the final sigma, at the same place.
  addRange(U'\u0391', U'\u03A1');
  addRange(U'\u03A3', U'\u03A9');
  addList({U'Ё', U'Є', U'І', U'Ї'});
  addRange(U'\u0410', U'\u042F');
  addList({U'Ґ'});

  // Lower case: the partners of the above, except that İ has none.
  addRange(U'a', U'z');
  addList({U'á', U'ä', U'å', U'æ', U'ç', U'è', U'é', U'í', U'ñ', U'ó', U'ô', U'ö', U'ø', U'ú', U'ü', U'ý'});
  addList({U'ą', U'ć', U'č', U'ď', U'đ', U'ė', U'ę', U'ě', U'ğ', U'į', U'ĺ', U'ľ', U'ł', U'ń', U'ň',
           U'ő', U'ŕ', U'ř', U'ś', U'ş', U'š', U'ť', U'ū', U'ů', U'ű', U'ų', U'ź', U'ż', U'ž'});
  addList({U'\u0259'});  // ə
  addRange(U'\u03B1', U'\u03C1');
  addRange(U'\u03C3', U'\u03C9');
  addRange(U'\u0430', U'\u044F');
  addList({U'ё', U'є', U'і', U'ї', U'ґ'});

  addRange(U'0', U'9');
  addList({U'+', U'!', U'^', U'(', U')', U'*', U'_'});
  return chars;
}

RandomGenerator& SharedRandom() {
  static RandomGenerator shared;
  // Registered once, on the first call. The reset assigns a new generator into the same object, so
  // references handed out earlier stay valid, but a seed set before is lost.
  static const bool hooked = (engine::OnProcessReset([] { shared = RandomGenerator(); }), true);
  (void)hooked;
  return shared;
}

}  // namespace

RandomGenerator& Common::Random() {
  if (engine::IsMainThread()) return SharedRandom();
  // Ends with its thread, so the returned reference must not be kept beyond it.
  thread_local RandomGenerator own;
  return own;
}

const std::vector<char32_t>& Common::AllowedCharacters() {
  static const std::vector<char32_t> chars = BuildAllowedCharacters();
  return chars;
}

bool Common::IsAllowedCharacter(char32_t character) {
  const auto& chars = AllowedCharacters();
  return std::find(chars.begin(), chars.end(), character) != chars.end();
}

std::int64_t Common::Timestamp() {
  const std::int64_t ticks = engine::Clock::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks;
  // Integer division rounds towards zero, so the negative branch rounds the magnitude up instead:
  // -1 tick gives -((1 + 9,999,999) / 10,000,000) = -1, where plain division would give 0.
  constexpr std::int64_t kTicksPerSecond = 10'000'000;
  // Whole seconds, rounded down (also before 1970).
  return ticks >= 0 ? ticks / kTicksPerSecond : -((-ticks + kTicksPerSecond - 1) / kTicksPerSecond);
}

std::string Common::CalculateMd5Hash(std::span<const std::uint8_t> bytes) {
  // Sized for the largest digest the library makes; `length` receives the real size, 16 bytes for
  // MD5.
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("MD5 digest failed");
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // The high half goes first: 0x9E becomes '9', then 'e'.
    hex.push_back(kHex[digest[i] >> 4]);
    hex.push_back(kHex[digest[i] & 0x0F]);
  }
  return hex;
}

std::string Common::CalculateMd5Hash(std::string_view bytes) {
  return CalculateMd5Hash(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}
