#pragma once
// The reader of a strings document (a flexbuffers vector of texts, one per text id): checked whole
// once, then read in place. Outside data: a document from storage may be damaged in any way.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class StringsDocument {
 public:
  StringsDocument() = delete;

  // Throws std::runtime_error (naming `what`) for bytes that are not a valid vector document.
  static void Verify(const std::vector<std::uint8_t>& bytes, std::string_view what);
  // The text with that id of a verified document; throws std::runtime_error when the document has no
  // text of that id.
  static std::string Text(const std::vector<std::uint8_t>& bytes, std::int64_t id);
};
