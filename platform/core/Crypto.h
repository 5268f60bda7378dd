#pragma once
// Small wrappers over OpenSSL for the embedded services: secure random bytes, SHA-256, HMAC-SHA256,
// PBKDF2 password hashes, URL-safe Base64 and a constant-time comparison. Every function may be
// called from any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::crypto {

using Bytes = std::vector<std::uint8_t>;

// `count` bytes from the operating system's secure generator; throws std::runtime_error when it fails.
Bytes RandomBytes(std::size_t count);
// `length` characters of [A-Za-z0-9] drawn without modulo bias.
std::string RandomAlphanumeric(std::size_t length);

Bytes Sha256(std::string_view data);
// 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view data);
Bytes HmacSha256(const Bytes& key, std::string_view data);
Bytes Pbkdf2Sha256(std::string_view password, const Bytes& salt, int iterations, std::size_t length = 32);

std::string ToHex(const Bytes& bytes);
// Empty on malformed input (odd length, non-hex digits).
Bytes FromHex(std::string_view hex);

// URL-safe alphabet, no padding.
std::string Base64UrlEncode(std::string_view data);
std::string Base64UrlEncode(const Bytes& data);
// False on characters outside the alphabet, an impossible length, or bits set after the last byte
// (each byte string has one encoding).
bool Base64UrlDecode(std::string_view text, std::string& out);

// AES-256-GCM with a fresh 12-byte nonce: nonce | ciphertext | 16-byte tag. `key` must hold 32 bytes.
Bytes AesGcmSeal(const Bytes& key, std::string_view plaintext);
// None when the data was altered, is too short or was sealed under another key.
std::optional<std::string> AesGcmOpen(const Bytes& key, const Bytes& sealed);

// Compares without an early exit, so the time taken tells nothing about where two secrets differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

}  // namespace platform::crypto
