#pragma once
// A row of an ExpandableListHandler: like a recyclable row, and it can ask its handler to expand
// it to a taller height or collapse it again.
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"

template <class T>
class ExpandableListHandler;

template <class T>
class ExpandableListItem : public engine::Behaviour {
 public:
  int Index = 0;
  ExpandableListHandler<T>* Handler = nullptr;  // set by the handler each time it places the row
  bool IsExpanded = false;

  engine::RectTransform* RectT() const { return &transform(); }

  virtual void Initialize(const T& dataObject) = 0;
  virtual void Setup(const T& dataObject, bool isExpanded) = 0;
  virtual void Collapsed() = 0;
  virtual void Removed() = 0;

  void Expand(float extraHeight) {
    if (Handler) Handler->ExpandListItem(Index, extraHeight);
  }
  void Collapse() {
    if (Handler) Handler->CollapseListItem(Index, false);
  }

 protected:
  ExpandableListItem() = default;
  ExpandableListItem(const ExpandableListItem& other) : engine::Behaviour(other) {}
};
