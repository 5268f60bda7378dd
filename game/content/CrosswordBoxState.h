#pragma once
// What the secret-word search reads of one cell view of the board on screen.
#include "engine/core/Vector2Int.h"

struct CrosswordBoxState {
  engine::Vector2Int Position;
  bool IsEmpty = false;   // no placed word covers the cell and it shows no letter
  bool IsSecret = false;  // the cell shows a letter of a secret word
};
