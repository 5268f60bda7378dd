#pragma once
// One thing to do on the level progress path, before it has a node: the level, what is done there
// and the node's place along the path (unique and increasing).
#include "game/storage/ProgressItemType.h"

struct ProgressItemModel {
  int Level = 0;
  ProgressItemType Type = ProgressItemType::None;
  int Idx = 0;

  bool operator==(const ProgressItemModel&) const = default;
};
