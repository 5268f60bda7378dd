#pragma once
// The animation that shows a laid-out level. In this form it fades the wheel's letters in; the
// board's own animation joins it with the board.
class GameBroker;

class CrosswordDrawer {
 public:
  CrosswordDrawer() = delete;
  static void Draw(GameBroker* broker);
};
