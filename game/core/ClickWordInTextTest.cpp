/*
 * Maps a tap to the listed words under it. OnPointerClick converts the screen position to world
 * units, WordsAt compares it with the box of each shown character, and each hit is logged and sent
 * to OnWordClick. Start must find a text first, or the component switches itself off.
 */
#include "game/core/ClickWordInTextTest.h"

#include "engine/core/Log.h"
#include "engine/render/TextCharacterBoxes.h"
#include "engine/render/Utf8.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/PointerEventData.h"

namespace {

// The code points of a UTF-8 text.
std::u32string CodePoints(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t length = 1;
    out.push_back(engine::utf8::Decode(s, i, length));
    // Moves on by at least one byte, so the loop ends even if a length of 0 is reported.
    i += std::max<std::size_t>(1, length);
  }
  return out;
}

}  // namespace

void ClickWordInTextTest::Start() {
  if (!TheTextComponent) TheTextComponent = GetComponent<engine::Text>();
  if (!TheTextComponent) {
    engine::Log::Error("TheTextComponent was not specified");
    SetEnabled(false);
  }
}

void ClickWordInTextTest::OnPointerClick(engine::PointerEventData& data) {
  if (!enabled() || !TheTextComponent) return;
  for (const std::string& word : WordsAt(engine::Camera::main().ScreenToWorldPoint(data.position))) {
    engine::Log::Info("clicked word: " + word);
    OnWordClick.Invoke(word);
  }
}

std::vector<std::string> ClickWordInTextTest::WordsAt(engine::Vector2 worldPoint) const {
  std::vector<std::string> found;
  const engine::Text* text = TheTextComponent.Get();
  if (!text) return found;
  const engine::Vector2 local = text->transform().InverseTransformPoint(worldPoint);
  const engine::Rect r = text->transform().rect();
  // The boxes count from the rectangle's top left corner with y downwards. With x = -450 and yMax
  // = 50, the local point (-440, 40) becomes (10, 10).
  const float x = local.x - r.x, yDown = r.yMax() - local.y;
  // The boxes follow the shown characters, so words are looked for in the shown text.
  const std::vector<engine::CharacterBox> boxes = engine::CharacterBoxes(text->layout());
  std::u32string shown;
  // One character per box, so an index in `shown` is also an index in `boxes`.
  for (const engine::CharacterBox& b : boxes) shown.push_back(b.character);
  for (const std::string& word : ClickableWords) {
    // Code points, not bytes, so that the word's length counts boxes.
    const std::u32string w = CodePoints(word);
    if (w.empty()) continue;
    // A plain substring search: case matters, and "hid" would be found inside "hidden".
    const std::size_t first = shown.find(w);
    if (first == std::u32string::npos) continue;
    for (std::size_t i = first; i < first + w.size(); ++i) {
      if (boxes[i].box.Contains(x, yDown)) {
        found.push_back(word);
        // One character under the tap is enough; going on could add the same word twice.
        break;
      }
    }
  }
  return found;
}

void ClickWordInTextTest::VisitRefs(engine::RefVisitor& visitor) {
  engine::Behaviour::VisitRefs(visitor);
  visitor(TheTextComponent);
}
