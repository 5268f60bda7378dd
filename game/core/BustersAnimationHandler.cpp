/*
 * Puts a randomly drawn character on each live text, encoding it as UTF-8 because the alphabet is
 * held as code points.
 */
#include "game/core/BustersAnimationHandler.h"

#include "engine/core/Random.h"

namespace {
// Encodes one code point in one to four bytes. U+00E9 takes the second branch: 0xC0 | 3 gives C3,
// then 0x80 | 0x29 gives A9.
std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}
}  // namespace

void BustersAnimationHandler::ChangeCharecter() {
  // An empty alphabet has no character to index, so the texts stay as they are.
  if (alpha.empty()) return;
  for (auto& ref : texts) {
    if (engine::Text* t = ref.Get()) {
      // Drawn anew for each text, so two texts may show the same character.
      t->SetText(Utf8(alpha[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(alpha.size())))]));
    }
  }
}

void BustersAnimationHandler::VisitRefs(engine::RefVisitor& visitor) {
  engine::Behaviour::VisitRefs(visitor);
  visitor(texts);
}
