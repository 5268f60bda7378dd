/*
 * Wraps OpenSSL's calls in functions over byte vectors and strings, and adds hand-written hex and
 * URL-safe Base64 conversions. The functions share no mutable state of their own. A failed random
 * generator, HMAC, PBKDF2 or encryption throws, while malformed or altered input shows in the
 * return value of FromHex, Base64UrlDecode and AesGcmOpen. RandomBytes feeds both
 * RandomAlphanumeric and the nonces of AesGcmSeal.
 */
#include "platform/core/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>
#include <stdexcept>

namespace platform::crypto {

Bytes RandomBytes(std::size_t count) {
  Bytes out(count);
  // A count of zero skips the generator and gives an empty result.
  if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1) {
    throw std::runtime_error("secure random generator failed");
  }
  return out;
}

std::string RandomAlphanumeric(std::size_t length) {
  static constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string out;
  out.reserve(length);
  // Dropped bytes can leave a round short, so rounds repeat until the text is full; a length of 0
  // draws nothing. A byte of 65 gives 65 % 62 = 3, the letter D.
  while (out.size() < length) {
    for (std::uint8_t b : RandomBytes(length)) {
      // 248 = 4 * 62: bytes above it are dropped so every character is equally likely.
      if (b < 248 && out.size() < length) out.push_back(kAlphabet[b % kAlphabet.size()]);
    }
  }
  return out;
}

Bytes Sha256(std::string_view data) {
  Bytes out(SHA256_DIGEST_LENGTH);
  SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), out.data());
  return out;
}

std::string Sha256Hex(std::string_view data) { return ToHex(Sha256(data)); }

Bytes HmacSha256(const Bytes& key, std::string_view data) {
  // The buffer has room for the largest digest OpenSSL supports; HMAC reports the real length, 32
  // bytes here, and the resize cuts off the rest.
  Bytes out(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
           reinterpret_cast<const unsigned char*>(data.data()), data.size(), out.data(), &length) == nullptr) {
    throw std::runtime_error("HMAC-SHA256 failed");
  }
  out.resize(length);
  return out;
}

// The same password, salt, iteration count and length give the same bytes, so whoever checks a
// hash later needs the last three as well as the password.
Bytes Pbkdf2Sha256(std::string_view password, const Bytes& salt, int iterations, std::size_t length) {
  Bytes out(length);
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                        static_cast<int>(salt.size()), iterations, EVP_sha256(), static_cast<int>(length),
                        out.data()) != 1) {
    throw std::runtime_error("PBKDF2 failed");
  }
  return out;
}

std::string ToHex(const Bytes& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    // The high half of the byte goes first: 0x4A gives 4 and 10, written "4a".
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 15]);
  }
  return out;
}

namespace {
// Gives 0 to 15, or -1 for any other character. Both letter cases are read, though ToHex writes
// lower case.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
// A character's position is its six-bit value: encoding indexes this text and decoding searches
// it, so its order must not change.
constexpr std::string_view kBase64Url = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
}  // namespace

// One bad digit discards the whole result. Empty input also gives an empty result, so a caller
// that must tell the two apart has to look at the input.
Bytes FromHex(std::string_view hex) {
  if (hex.size() % 2 != 0) return {};
  Bytes out;
  out.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return {};
    out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
  }
  return out;
}

std::string Base64UrlEncode(std::string_view data) {
  std::string out;
  // Rounded up to whole groups of four, which is an upper bound because no padding is written: 4
  // bytes reserve 8 characters and use 6.
  out.reserve((data.size() + 2) / 3 * 4);
  std::size_t i = 0;
  // The step through unsigned char matters where char is signed: 0xFF would otherwise widen to
  // 0xFFFFFFFF and overwrite the neighbouring bytes in v.
  auto byte = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(data[k])); };
  for (; i + 2 < data.size(); i += 3) {
    std::uint32_t v = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
    // Three bytes are cut into four groups of six bits, highest first: "ABC" is 0x414243, which
    // gives 16, 20, 9 and 3, or "QUJD".
    for (int s = 18; s >= 0; s -= 6) out.push_back(kBase64Url[(v >> s) & 63]);
  }
  // One byte left over gives two characters and two bytes give three, with the unused low bits
  // zero. Base64UrlDecode insists on those zeros.
  if (i + 1 == data.size()) {
    std::uint32_t v = byte(i) << 16;
    out.push_back(kBase64Url[(v >> 18) & 63]);
    out.push_back(kBase64Url[(v >> 12) & 63]);
  } else if (i + 2 == data.size()) {
    std::uint32_t v = byte(i) << 16 | byte(i + 1) << 8;
    out.push_back(kBase64Url[(v >> 18) & 63]);
    out.push_back(kBase64Url[(v >> 12) & 63]);
    out.push_back(kBase64Url[(v >> 6) & 63]);
  }
  return out;
}

std::string Base64UrlEncode(const Bytes& data) {
  return Base64UrlEncode(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

// On false, out may already hold some decoded bytes, so the result must be checked before out is
// used. "QR" shows the last test: 16 and 17 make 1041, the upper bits give 65 ("A"), and the low
// four bits are 1, not 0, so it is refused.
bool Base64UrlDecode(std::string_view text, std::string& out) {
  out.clear();
  // A single character in the last group brings six bits, too few for a byte.
  if (text.size() % 4 == 1) return false;
  std::uint32_t buffer = 0;
  int bits = 0;
  for (char c : text) {
    auto pos = kBase64Url.find(c);
    if (pos == std::string_view::npos) return false;
    // Bits already written out may fall off the top of the buffer; at most 12 are still needed at
    // a time.
    buffer = (buffer << 6) | static_cast<std::uint32_t>(pos);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<char>((buffer >> bits) & 0xFF));
    }
  }
  // The bits left over after the last byte are zero in the one encoding of these bytes; a text with
  // others set is another text for the same bytes (a changed signature that would still verify).
  return (buffer & ((1u << bits) - 1)) == 0;
}

Bytes AesGcmSeal(const Bytes& key, std::string_view plaintext) {
  if (key.size() != 32) throw std::invalid_argument("AES-256-GCM needs a 32-byte key");
  // The result starts as the nonce and then grows to its full size: 5 bytes of text make 12 + 5 +
  // 16 = 33, with the ciphertext at 12 and the tag at 17.
  Bytes out = RandomBytes(12);
  out.resize(12 + plaintext.size() + 16);
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int length = 0;
  bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), out.data()) == 1 &&
            EVP_EncryptUpdate(ctx.get(), out.data() + 12, &length,
                              reinterpret_cast<const unsigned char*>(plaintext.data()),
                              static_cast<int>(plaintext.size())) == 1 &&
            EVP_EncryptFinal_ex(ctx.get(), out.data() + 12 + length, &length) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, 16, out.data() + 12 + plaintext.size()) == 1;
  if (!ok) throw std::runtime_error("AES-256-GCM encryption failed");
  return out;
}

std::optional<std::string> AesGcmOpen(const Bytes& key, const Bytes& sealed) {
  // 28 is the nonce of 12 plus the tag of 16, so exactly 28 bytes are a sealed empty text.
  if (key.size() != 32 || sealed.size() < 28) return std::nullopt;
  const std::size_t size = sealed.size() - 28;
  std::string out(size, '\0');
  Bytes tag(sealed.end() - 16, sealed.end());
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int length = 0;
  // The final step compares the tag, so the tag must be set before it. Until that step succeeds
  // the decrypted text is unverified, which is why out is returned only when the whole chain has
  // passed.
  bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), sealed.data()) == 1 &&
            EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &length, sealed.data() + 12,
                              static_cast<int>(size)) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, 16, tag.data()) == 1 &&
            EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + length, &length) == 1;
  if (!ok) return std::nullopt;
  return out;
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
  // The comparison reads a.size() bytes from both sides, so unequal lengths must return first.
  if (a.size() != b.size()) return false;
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace platform::crypto
