/*
 * Writes the open, close and back calls into the journal before passing them to PopupView; opening
 * then calls Appear after the base method returns.
 */
#include "game/scene/TestPopupView.h"

#include "game/scene/TestViewJournal.h"

void TestPopupView::OnViewOpen(std::function<void()> callback) {
  TestViewJournal::Record("TestPopupView.OnViewOpen");
  PopupView::OnViewOpen(std::move(callback));
  Appear();
}

void TestPopupView::OnViewClose() {
  TestViewJournal::Record("TestPopupView.OnViewClose");
  PopupView::OnViewClose();
}

void TestPopupView::OnBackClick() {
  TestViewJournal::Record("TestPopupView.OnBackClick");
  PopupView::OnBackClick();
}
