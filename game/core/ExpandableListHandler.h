/*
 * Gives every data object a permanent placeholder in the container, while the rows themselves come
 * from a pool and are parented to placeholders as the row window asks for them. Setup must run
 * first, since without placeholders there is nothing to show or expand. An expand or collapse sets
 * the busy flag, starts a height tween and a scroll tween, and runs a routine that refreshes
 * layout and rows each frame until a tween's completion callback clears the flag. Those callbacks
 * and the routine hold a weak token, so they stop once the handler is gone.
 */
#pragma once
// A long vertical list like RecyclableListHandler whose rows can expand one at a time: the expanded
// row's placeholder grows (animated) and the view scrolls so the row sits in the middle, or its
// top meets the view's top when it is taller than the view. While an expand or collapse runs the
// scroll view is off and further requests are ignored. Same layout expectations as the recycling
// list. Main thread only; the handler unsubscribes from the scroll view when destroyed.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Waits.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/ExpandableListItem.h"
#include "game/core/ListRowWindow.h"
#include "game/core/ListVisibility.h"
#include "game/core/ObjectPool.h"
#include "game/core/RoutineStarter.h"
#include "game/core/UIAnimation.h"

template <class T>
class ExpandableListHandler {
 public:
  using Item = ExpandableListItem<T>;

  ExpandableListHandler(std::vector<T> dataObjects_, Item& listItemTemplate_, engine::RectTransform& listContainer_,
                        engine::ScrollRect& listScrollView_, float expandAnimDuration_)
      : dataObjects(std::move(dataObjects_)),
        listItemTemplate(&listItemTemplate_),
        listContainer(&listContainer_),
        listScrollView(&listScrollView_),
        expandAnimDuration(expandAnimDuration_),
        alive(std::make_shared<bool>(true)) {
    engine::GameObject* container = ObjectPool::CreatePoolContainer(listContainer_.gameObject(), "pool_container");
    listItemPool = std::make_unique<ObjectPool>(listItemTemplate_.gameObject(), 0, container, PoolBehaviour::ObjectActive);
  }
  // Callbacks test whether their token has expired, which happens when alive, its only owner, is
  // destroyed with the members. The scroll subscription captures a bare this, so it has to be
  // removed here.
  ~ExpandableListHandler() {
    *alive = false;
    if (engine::ScrollRect* s = listScrollView.Get()) s->onValueChanged().Remove(scrollHandle);
  }
  // Rows, tween callbacks and the scroll subscription keep this object's address, so it must stay
  // in one place. Deleting the copy operations also rules out moving.
  ExpandableListHandler(const ExpandableListHandler&) = delete;
  ExpandableListHandler& operator=(const ExpandableListHandler&) = delete;

  std::function<void(Item&)> OnItemCreated;
  bool IsExpandingOrCollapsing() const { return busy; }
  int ExpandedItemIndex() const { return expandedItemIndex; }

  void Setup() {
    // The handle check keeps a repeated Setup from subscribing twice; the loop below likewise adds
    // only missing placeholders.
    if (engine::ScrollRect* s = listScrollView.Get(); s && !scrollHandle) {
      scrollHandle = s->onValueChanged().Add([this](engine::Vector2) { UpdateList(false); });
    }
    while (listItemPlaceholders.size() < dataObjects.size()) {
      engine::GameObject* o = engine::GameObject::Create("list_item");
      o->SetParent(&listContainer->gameObject(), false);
      o->transform().SetSizeDelta(ListItemSize());
      listItemPlaceholders.emplace_back(&o->transform());
    }
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*listContainer.Get());
    Reset();
  }

  void Reset() {
    engine::RectTransform* c = listContainer.Get();
    if (!c) return;
    // The anchored y is the scroll offset: 0 shows the top of the list, larger values show lower
    // rows.
    c->SetAnchoredPosition({c->anchoredPosition().x, 0.0f});
    for (auto& p : listItemPlaceholders) RemoveItem(p.Get());
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*c);
    expandedItemIndex = -1;
    UpdateList(true);
  }

  // Runs Setup again on the rows now in the window, without touching the pool or the placeholder
  // heights.
  void Refresh() {
    for (int i = window.top; i <= window.bottom && i < RowCount(); ++i) {
      if (Item* row = RowAt(i)) {
        row->IsExpanded = i == expandedItemIndex;
        row->Setup(dataObjects[static_cast<std::size_t>(i)], row->IsExpanded);
      }
    }
  }

  engine::Vector2 ListItemSize() const {
    const Item* t = listItemTemplate.Get();
    return t ? t->transform().sizeDelta() : engine::Vector2{};
  }

  // Null is a normal result: it also means that the row is outside the window and its placeholder
  // has no child. Callers must test for it.
  Item* RowAt(int index) const {
    if (index < 0 || index >= RowCount()) return nullptr;
    engine::RectTransform* p = listItemPlaceholders[static_cast<std::size_t>(index)].Get();
    if (!p || p->gameObject().childCount() != 1) return nullptr;
    return p->gameObject().GetChild(0)->template GetComponent<Item>();
  }
  engine::RectTransform* PlaceholderAt(int index) const {
    return index >= 0 && index < RowCount() ? listItemPlaceholders[static_cast<std::size_t>(index)].Get() : nullptr;
  }

  // The extra height is added to the template's height, not to the current one: a 100 tall
  // template with 200 extra gives 300, even if the row is already expanded.
  void ExpandListItem(int index, float extraHeight) {
    engine::RectTransform* placeholder = PlaceholderAt(index);
    if (busy || !placeholder) return;
    // This must come before busy is set, because CollapseListItem refuses to run while it is set.
    if (expandedItemIndex != -1 && expandedItemIndex != index) CollapseListItem(expandedItemIndex, true);
    busy = true;
    const float h = TemplateHeight() + extraHeight;
    // expandedItemIndex and expandedHeight must still describe the previous row here, since
    // ScrollToMiddle uses them to allow for the height that row is about to lose.
    ScrollToMiddle(*placeholder, h, index);
    expandedItemIndex = index;
    expandedHeight = h;
    UIAnimation* grow = UIAnimation::Height(*placeholder, h, expandAnimDuration);
    if (engine::ScrollRect* s = listScrollView.Get()) {
      s->StopMovement();
      s->SetEnabled(false);
    }
    std::weak_ptr<bool> token = alive;
    grow->AddOnAnimationFinished([this, token](engine::GameObject&) {
      if (token.expired()) return;
      if (engine::ScrollRect* s = listScrollView.Get()) s->SetEnabled(true);
      busy = false;
    });
    Play(*grow);
    // The routine ends as soon as busy is false, so it is started only after the flag is set.
    StartUpdating();
    if (Item* row = RowAt(index)) row->IsExpanded = true;
  }

  // With isExpandingNewItem true, only the shrink is started: ExpandListItem then does the
  // scrolling, replaces the expanded index, switches off the scroll view and starts the routine.
  void CollapseListItem(int index, bool isExpandingNewItem) {
    engine::RectTransform* placeholder = PlaceholderAt(index);
    if (busy || index != expandedItemIndex || !placeholder) return;
    busy = true;
    UIAnimation* shrink = UIAnimation::Height(*placeholder, TemplateHeight(), expandAnimDuration);
    std::weak_ptr<bool> token = alive;
    shrink->AddOnAnimationFinished([this, token, index](engine::GameObject&) {
      if (token.expired()) return;
      // The row is looked up when the tween ends, because it may have gone back to the pool
      // meanwhile; then nothing is called.
      if (Item* row = RowAt(index)) row->Collapsed();
    });
    if (!isExpandingNewItem) {
      ScrollToMiddle(*placeholder, TemplateHeight(), index);
      expandedItemIndex = -1;
      if (engine::ScrollRect* s = listScrollView.Get()) {
        s->StopMovement();
        s->SetEnabled(false);
      }
      shrink->AddOnAnimationFinished([this, token](engine::GameObject&) {
        if (token.expired()) return;
        if (engine::ScrollRect* s = listScrollView.Get()) s->SetEnabled(true);
        busy = false;
      });
      StartUpdating();
    }
    // When a new row expands, only that expansion's end clears the busy flag.
    Play(*shrink);
    if (Item* row = RowAt(index)) row->IsExpanded = false;
  }

 private:
  friend class ListRowWindow;

  int RowCount() const { return static_cast<int>(listItemPlaceholders.size()); }
  float TemplateHeight() const { return ListItemSize().y; }

  static void Play(UIAnimation& animation) {
    animation.style = UIAnimation::Style::EaseOut;
    animation.startOnFirstFrame = true;
    animation.Play();
  }

  bool IsVisible(int index) const {
    engine::RectTransform* p = listItemPlaceholders[static_cast<std::size_t>(index)].Get();
    return p && p->gameObject().activeSelf() && ListVisibility::IsVisible(*listContainer.Get(), *listScrollView.Get(), *p);
  }

  // Scrolls so that the row, once `height` tall, sits in the middle of the view (its top edge
  // staying where it is), never past either end of the content.
  void ScrollToMiddle(engine::RectTransform& placeholder, float height, int index) {
    engine::RectTransform* container = listContainer.Get();
    const float c = container->anchoredPosition().y;
    const float v = ListVisibility::ViewportHeight(*listScrollView.Get());
    const float y = placeholder.anchoredPosition().y;
    const float h = placeholder.rect().height;
    // Rows lie at negative y, so -y - h / 2 is the top edge for a centred pivot. A 100 tall row at
    // y = -250 has its top at 200; grown to 300 its centre is 350, and a 600 tall view at c = 0
    // scrolls by 350 - 300 = 50.
    float centre = -y - h / 2 + height / 2;
    // An expanded row above is shrinking at the same time and pulls this one up: from 300 back to
    // 100 moves the centre up by 200.
    if (expandedItemIndex != -1 && expandedItemIndex < index) centre -= expandedHeight - TemplateHeight();
    float delta = centre - (c + v / 2);
    // Height 800 with its top at 200 in a 600 tall view at c = 0 gives centre 600 and delta 300,
    // which would cut off the top, so delta becomes 200.
    if (centre - height / 2 < c + delta) delta = (centre - height / 2) - c;
    if (delta > 0) {
      // The rect does not include the coming growth yet. With nothing expanded, 5000 tall content
      // growing by 200 lets a 600 tall view scroll to 4600.
      float contentHeight = container->rect().height;
      if (expandedItemIndex == -1) contentHeight += height - TemplateHeight();
      delta = std::min(delta, contentHeight - c - v);
    }
    // Comes last because the limit above can turn delta negative when the content is shorter than
    // the view.
    if (delta < 0 && -delta > c) delta = -c;
    Play(*UIAnimation::PositionY(*container, c + delta, expandAnimDuration));
  }

  void StartUpdating() {
    std::weak_ptr<bool> token = alive;
    RoutineStarter::Start(UpdateWhileAnimating(this, token));
  }

  // Static, with the token as a by-value parameter kept in the coroutine's frame, so the token can
  // be tested before self is touched. The second test is needed because the handler may be
  // destroyed during the wait.
  static engine::Routine UpdateWhileAnimating(ExpandableListHandler* self, std::weak_ptr<bool> token) {
    while (!token.expired() && self->busy) {
      if (engine::RectTransform* c = self->listContainer.Get()) engine::LayoutRebuilder::MarkLayoutForRebuild(*c);
      co_await engine::EndOfFrame{};
      if (token.expired()) co_return;
      self->UpdateList(false);
    }
  }

  void UpdateList(bool reset) {
    if (!listContainer || !listScrollView) return;
    window.Update(*this, *listContainer.Get(), listItemPlaceholders, reset);
  }

  void AddItem(int index, bool onTop) {
    engine::RectTransform* placeholder = listItemPlaceholders[static_cast<std::size_t>(index)].Get();
    bool instantiated = false;
    Item* row = listItemPool->template GetObject<Item>(&placeholder->gameObject(), &instantiated);
    if (!row) return;
    const float height = index == expandedItemIndex ? expandedHeight : TemplateHeight();
    engine::RectTransform* container = listContainer.Get();
    if (onTop) {
      // Growing a row above the view pushes the content down: move the view along with it.
      const float grow = height - placeholder->rect().height;
      container->SetAnchoredPosition({container->anchoredPosition().x, container->anchoredPosition().y + grow});
    }
    placeholder->SetSizeDelta({placeholder->sizeDelta().x, height});
    engine::LayoutRebuilder::MarkLayoutForRebuild(*container);
    engine::RectTransform& rt = row->transform();
    // Stretched over the placeholder with no margin, the row follows the animated height without a
    // tween of its own.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetAnchoredPosition({0, 0});
    rt.SetSizeDelta({0, 0});
    // Index and Handler are set before the creation callbacks, so these can already call Expand or
    // Collapse.
    row->Index = index;
    row->Handler = this;
    const T& data = dataObjects[static_cast<std::size_t>(index)];
    // Initialize runs once for each created object, while Setup runs at every placement, also for
    // reused rows.
    if (instantiated) {
      if (OnItemCreated) OnItemCreated(*row);
      row->Initialize(data);
    }
    row->IsExpanded = index == expandedItemIndex;
    row->Setup(data, row->IsExpanded);
  }

  void RemoveItem(engine::RectTransform* placeholder) {
    if (!placeholder || placeholder->gameObject().childCount() != 1) return;
    engine::GameObject* child = placeholder->gameObject().GetChild(0);
    Item* row = child->template GetComponent<Item>();
    ObjectPool::ReturnObjectToPool(*child);
    if (row) row->Removed();
  }

  std::vector<T> dataObjects;
  engine::Ref<Item> listItemTemplate;
  engine::Ref<engine::RectTransform> listContainer;
  engine::Ref<engine::ScrollRect> listScrollView;
  float expandAnimDuration;
  std::unique_ptr<ObjectPool> listItemPool;
  std::vector<engine::Ref<engine::RectTransform>> listItemPlaceholders;
  // Its top and bottom are both inclusive row indices.
  ListRowWindow window;
  // -1 means none. It changes when an animation starts, not when it ends.
  int expandedItemIndex = -1;
  // Meaningful only while expandedItemIndex is not -1; a collapse leaves the old value behind.
  float expandedHeight = 0.0f;
  bool busy = false;
  std::shared_ptr<bool> alive;
  engine::EventHandle scrollHandle{};
};
