#pragma once
// A long vertical list that keeps only the visible rows alive: one placeholder per data object keeps
// the layout's height, and a pooled row component sits only in the placeholders that overlap the
// viewport. Rows come from the pool as they scroll in and go back as they scroll out.
//
// Layout it expects: `listContainer` is the scroll view's content, stacking its children from the top
// (a vertical layout sized to its children); its anchored y is the scroll offset (0 at the top).
// Main thread only; the handler must outlive neither the scroll view's events nor be outlived by them
// (it unsubscribes when destroyed).
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/ListRowWindow.h"
#include "game/core/ListVisibility.h"
#include "game/core/ObjectPool.h"
#include "game/core/RecyclableListItem.h"

template <class T>
class RecyclableListHandler {
 public:
  using Item = RecyclableListItem<T>;

  RecyclableListHandler(std::vector<T> dataObjects_, Item& listItemTemplate_, engine::RectTransform& listContainer_,
                        engine::ScrollRect& listScrollView_)
      : dataObjects(std::move(dataObjects_)),
        listItemTemplate(&listItemTemplate_),
        listContainer(&listContainer_),
        listScrollView(&listScrollView_) {
    engine::GameObject* container = ObjectPool::CreatePoolContainer(listContainer_.gameObject(), "pool_container");
    listItemPool = std::make_unique<ObjectPool>(listItemTemplate_.gameObject(), 0, container, PoolBehaviour::ObjectActive);
  }
  ~RecyclableListHandler() {
    if (engine::ScrollRect* s = listScrollView.Get()) s->onValueChanged().Remove(scrollHandle);
  }
  RecyclableListHandler(const RecyclableListHandler&) = delete;
  RecyclableListHandler& operator=(const RecyclableListHandler&) = delete;

  std::function<void(Item&)> OnListItemCreated;
  std::function<void(const T&)> OnListItemClicked;

  void Setup() {
    if (engine::ScrollRect* s = listScrollView.Get(); s && !scrollHandle) {
      scrollHandle = s->onValueChanged().Add([this](engine::Vector2) { UpdateList(false); });
    }
    MatchPlaceholders();
    if (engine::RectTransform* c = listContainer.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*c);
    Reset();
  }

  void UpdateDataObjects(std::vector<T> newDataObjects) {
    dataObjects = std::move(newDataObjects);
    MatchPlaceholders();
    Reset();
  }

  void Reset() {
    engine::RectTransform* c = listContainer.Get();
    if (!c) return;
    c->SetAnchoredPosition({c->anchoredPosition().x, 0.0f});
    for (auto& p : listItemPlaceholders) RemoveItem(p.Get());
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*c);
    UpdateList(true);
  }

  void Refresh() {
    for (int i = window.top; i <= window.bottom && i < static_cast<int>(listItemPlaceholders.size()); ++i) {
      if (Item* row = RowAt(i)) row->Setup(dataObjects[static_cast<std::size_t>(i)]);
    }
  }

  engine::Vector2 ListItemSize() const {
    const Item* t = listItemTemplate.Get();
    return t ? t->transform().sizeDelta() : engine::Vector2{};
  }

  int TopItemIndex() const { return window.top; }
  int BottomItemIndex() const { return window.bottom; }
  ObjectPool& pool() { return *listItemPool; }
  const std::vector<engine::Ref<engine::RectTransform>>& placeholders() const { return listItemPlaceholders; }
  // The row component shown at an index, none when that row is not visible.
  Item* RowAt(int index) const {
    if (index < 0 || index >= static_cast<int>(listItemPlaceholders.size())) return nullptr;
    engine::RectTransform* p = listItemPlaceholders[static_cast<std::size_t>(index)].Get();
    if (!p || p->gameObject().childCount() != 1) return nullptr;
    return p->gameObject().GetChild(0)->GetComponent<Item>();
  }

 private:
  friend class ListRowWindow;

  int RowCount() const { return static_cast<int>(dataObjects.size()); }

  bool IsVisible(int index) const {
    engine::RectTransform* p = listItemPlaceholders[static_cast<std::size_t>(index)].Get();
    return p && ListVisibility::IsVisible(*listContainer.Get(), *listScrollView.Get(), *p);
  }

  void MatchPlaceholders() {
    const std::size_t n = dataObjects.size();
    for (std::size_t i = 0; i < std::min(n, listItemPlaceholders.size()); ++i) {
      if (engine::RectTransform* p = listItemPlaceholders[i].Get()) p->gameObject().SetActive(true);
    }
    while (listItemPlaceholders.size() < n) {
      engine::GameObject* o = engine::GameObject::Create("list_item");
      o->SetParent(&listContainer->gameObject(), false);
      o->transform().SetSizeDelta(ListItemSize());
      listItemPlaceholders.emplace_back(&o->transform());
    }
    for (std::size_t i = n; i < listItemPlaceholders.size(); ++i) {
      if (engine::RectTransform* p = listItemPlaceholders[i].Get()) {
        RemoveItem(p);
        p->gameObject().SetActive(false);
      }
    }
  }

  void UpdateList(bool reset) {
    if (!listContainer || !listScrollView) return;
    window.Update(*this, *listContainer.Get(), listItemPlaceholders, reset);
  }

  // Rows stack the same whichever end they come in at.
  void AddItem(int index, bool /*atTop*/) {
    engine::RectTransform* placeholder = listItemPlaceholders[static_cast<std::size_t>(index)].Get();
    bool instantiated = false;
    Item* row = listItemPool->template GetObject<Item>(&placeholder->gameObject(), &instantiated);
    if (!row) return;
    const T& data = dataObjects[static_cast<std::size_t>(index)];
    row->SetIndex(index);
    if (OnListItemClicked) {
      row->SetData(std::any(data));
      row->SetOnListItemClicked([this](int, const std::any& d) {
        if (OnListItemClicked) {
          if (const T* value = std::any_cast<T>(&d)) OnListItemClicked(*value);
        }
      });
    }
    if (instantiated) {
      if (OnListItemCreated) OnListItemCreated(*row);
      row->Initialize(data);
    }
    row->Setup(data);
  }

  void RemoveItem(engine::RectTransform* placeholder) {
    if (!placeholder || placeholder->gameObject().childCount() != 1) return;
    engine::GameObject* child = placeholder->gameObject().GetChild(0);
    Item* row = child->GetComponent<Item>();
    ObjectPool::ReturnObjectToPool(*child);
    if (row) row->Removed();
  }

  std::vector<T> dataObjects;
  engine::Ref<Item> listItemTemplate;
  engine::Ref<engine::RectTransform> listContainer;
  engine::Ref<engine::ScrollRect> listScrollView;
  std::unique_ptr<ObjectPool> listItemPool;
  std::vector<engine::Ref<engine::RectTransform>> listItemPlaceholders;
  ListRowWindow window;
  engine::EventHandle scrollHandle{};
};
