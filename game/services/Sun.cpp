/*
 * Writes the sun's text and plays its entrance. SetBrilliance stores the number before UpdateText
 * draws it, so UpdateText alone can redraw the same number under a new caption.
 */
#include "game/services/Sun.h"

#include <exception>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/DescriptiveError.h"
#include "game/localisation/TextLocalisation.h"

void Sun::SetPosition(float x, float y, float /*z*/) { transform().SetPosition(engine::Vector2{x, y}); }

void Sun::SetBrilliance(int value) {
  brilliance = value;
  UpdateText();
}

void Sun::UpdateText() {
  if (!text) return;
  std::string caption;
  try {
    caption = TextLocalisation::Text(TextNames::ingame210) + "\n";
  } catch (...) {
    // Without the texts the number still shows.
    DescriptiveError::Log(std::current_exception(), "Sun.UpdateText");
  }
  text->gameObject().SetActive(true);
  // The line break belongs to the caption, so after a failed lookup the text is the bare number.
  text->SetText(caption + std::to_string(brilliance));
}

void Sun::Appear(std::function<void()> onComplete) {
  engine::RectTransform& t = transform();
  auto sequence = engine::Tweens::NewSequence();
  sequence->Append(engine::Tweens::Scale(t, 1.2f, 0.5f));
  sequence->Append(engine::Tweens::Scale(t, 0.75f, 0.2f));
  sequence->Append(engine::Tweens::Scale(t, 0.9f, 0.2f));
  // Runs after all three scalings, 0.9 s from the start.
  if (onComplete) sequence->AppendCallback(std::move(onComplete));
}
