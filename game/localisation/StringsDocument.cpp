/*
 * Checks a document's structure once in Verify, so that Text can follow its offsets without
 * verifying the buffer again. Text still checks the id and the element type, since Verify does not
 * look at the type of the single elements.
 */
#include "game/localisation/StringsDocument.h"

#include <stdexcept>

#include <flatbuffers/flexbuffers.h>

void StringsDocument::Verify(const std::vector<std::uint8_t>& bytes, std::string_view what) {
  // This must come before GetRoot, which reads from the end of the buffer and trusts what it
  // finds.
  if (bytes.empty() || !flexbuffers::VerifyBuffer(bytes.data(), bytes.size()))
    throw std::runtime_error("the strings of " + std::string(what) + " are not a valid document");
  if (!flexbuffers::GetRoot(bytes).IsVector())
    throw std::runtime_error("the strings of " + std::string(what) + " are not a vector");
}

std::string StringsDocument::Text(const std::vector<std::uint8_t>& bytes, std::int64_t id) {
  const auto root = flexbuffers::GetRoot(bytes);
  if (!root.IsVector()) throw std::runtime_error("the strings document is not a vector");
  const auto vector = root.AsVector();
  // A negative id is refused before the cast to an unsigned index. With 3 texts, ids 0 to 2 pass
  // and 3 throws.
  if (id < 0 || id >= static_cast<std::int64_t>(vector.size()))
    throw std::runtime_error("the strings document has no text " + std::to_string(id));
  const auto element = vector[static_cast<std::size_t>(id)];
  if (!element.IsString()) throw std::runtime_error("text " + std::to_string(id) + " is not a string");
  return element.AsString().str();
}
