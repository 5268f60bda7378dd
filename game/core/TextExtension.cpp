/*
 * Compares a text's preferred height with its rectangle's height; an exact fit does not count as
 * overflowing.
 */
#include "game/core/TextExtension.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"

bool TextExtension::IsOverflowingVerticle(const engine::Text& text) {
  return text.preferredHeight() > text.transform().rect().height;
}

float TextExtension::TextFreeArea(const engine::Text& text) {
  return text.transform().rect().height - text.preferredHeight();
}
