#pragma once
// A row of a RecyclableListHandler: bound to a data object when it scrolls into view, released
// when it scrolls out. Initialize runs once per created row, Setup every time it gets a row.
#include "game/core/ClickableListItem.h"

template <class T>
class RecyclableListItem : public ClickableListItem {
 public:
  virtual void Initialize(const T& dataObject) = 0;
  virtual void Setup(const T& dataObject) = 0;
  virtual void Removed() = 0;

 protected:
  RecyclableListItem() = default;
  RecyclableListItem(const RecyclableListItem&) = default;
};
