/*
 * Fills three texts on enabling and refills them on language changes until the popup is disabled
 * or destroyed.
 */
#include "game/ui/TutorialCompleteView.h"

#include "game/localisation/TextLocalisation.h"
#include "game/ui/TextParts.h"

void TutorialCompleteView::OnEnable() {
  PopupView::OnEnable();
  LocalisationChanged();
  TextLocalisation::AddListener(this);
  Appear();
}

void TutorialCompleteView::OnDisable() {
  TextLocalisation::RemoveListener(this);
  PopupView::OnDisable();
}

void TutorialCompleteView::OnDestroy() {
  // Repeated here so that no destroyed popup stays registered, whether or not OnDisable ran
  // before.
  TextLocalisation::RemoveListener(this);
  PopupView::OnDestroy();
}

void TutorialCompleteView::LocalisationChanged() {
  const auto parts = TextParts::Split(TextLocalisation::Text(TextNames::Intro11Text), 3);
  engine::Text* texts[] = {text1.Get(), text2.Get(), text3.Get()};
  // Split returns exactly three parts, so the index is in range and a missing part blanks its
  // text.
  for (std::size_t i = 0; i < 3; ++i)
    if (texts[i]) texts[i]->SetText(parts[i]);
}

void TutorialCompleteView::OnClosePopup() {
  engine::Ref<TutorialCompleteView> self(this);
  // ClosePopup waits for the end of the animation.
  Disappear([self] {
    if (TutorialCompleteView* view = self.Get()) view->ClosePopup();
  });
}
