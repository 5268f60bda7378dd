#pragma once
// A list row that reports clicks of its button with the row's index and data.
#include <any>
#include <functional>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/UIRectBehaviour.h"

class ClickableListItem : public UIRectBehaviour {
 public:
  using ClickHandler = std::function<void(int index, const std::any& data)>;

  ClickableListItem() = default;
  ClickableListItem(const ClickableListItem&) = default;

  int Index() const { return index; }
  void SetIndex(int value) { index = value; }
  const std::any& Data() const { return data; }
  void SetData(std::any value) { data = std::move(value); }
  const ClickHandler& OnListItemClicked() const { return onListItemClicked; }
  void SetOnListItemClicked(ClickHandler handler) { onListItemClicked = std::move(handler); }

  // The row's button: the one set in the scene, else the object's own (looked up and cached).
  engine::Button* UIButton();
  void SetUIButton(engine::Button* button) { uiButton = button; }

  // Reports a click: OnListItemClicked(Index, Data), or a warning when no handler is set.
  void OnButtonClicked();

  void VisitRefs(engine::RefVisitor& visitor) override;

 protected:
  // Listens to the button's clicks; logs an error when the row has no button.
  void Start() override;

 private:
  engine::Ref<engine::Button> uiButton;
  int index = 0;
  std::any data;
  ClickHandler onListItemClicked;
};
