/*
 * Builds a word with its text upper-cased and forces Direction::None when X or Y is negative,
 * whatever direction was passed.
 */
#include "game/content/Word.h"

#include <utility>

#include "game/content/LetterText.h"

Word::Word(std::string value, ::Direction direction, std::int32_t x, std::int32_t y,
           std::optional<Language> culture)
    : Value(LetterText::ToUpper(value, culture)),
      Direction(x < 0 || y < 0 ? ::Direction::None : direction),
      X(x),
      Y(y) {}

std::size_t Word::Length() const { return LetterText::Length(Value); }
