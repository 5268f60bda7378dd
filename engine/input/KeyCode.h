#pragma once
// The keys the game and the text fields react to.
namespace engine {

enum class KeyCode { None, Escape, Back, Backspace, Delete, Return, Tab, LeftArrow, RightArrow, Home, End, Space };

}  // namespace engine
