/*
 * Connects a row's button to its click handler: Start subscribes, and a click passes on the row's
 * index and data.
 */
#include "game/core/ClickableListItem.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

engine::Button* ClickableListItem::UIButton() {
  // Also looks again when the button held before has been destroyed.
  if (!uiButton) uiButton = GetComponent<engine::Button>();
  return uiButton.Get();
}

void ClickableListItem::Start() {
  UIRectBehaviour::Start();
  engine::Button* button = UIButton();
  if (!button) {
    engine::Log::Error("[ClickableListItem] " + gameObject().name() + " has no button");
    return;
  }
  // The row may go before its button: the handler checks that the row still exists.
  const engine::Ref<ClickableListItem> self(this);
  // Subscribes to the button found now; a later SetUIButton does not move the subscription.
  button->onClick().Add([self] {
    if (ClickableListItem* item = self.Get()) item->OnButtonClicked();
  });
}

void ClickableListItem::OnButtonClicked() {
  if (onListItemClicked) {
    // Index and data are read at the click, so changes made after Start count.
    onListItemClicked(index, data);
  } else {
    engine::Log::Warning("[ClickableListItem] OnListItemClicked has not been set on object " + gameObject().name());
  }
}

void ClickableListItem::VisitRefs(engine::RefVisitor& visitor) {
  UIRectBehaviour::VisitRefs(visitor);
  visitor(uiButton);
}
