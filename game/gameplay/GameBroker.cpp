#include "game/gameplay/GameBroker.h"

#include <algorithm>

#include "game/content/LetterText.h"
#include "game/gameplay/ui/SelectedWordView.h"
#include "game/gameplay/ui/WheelLetterView.h"

bool GameBroker::HasInformation(const std::string& key) const {
  if (!informationBag) return false;
  auto it = informationBag->find(key);
  return it != informationBag->end() && it->second.value.has_value() && !it->second.isNull;
}

PolledWait GameBroker::WaitForInformation(const std::string& key, float timeoutSeconds) {
  engine::Ref<GameBroker> self(this);
  return PolledWait([self, key] { return self && self->HasInformation(key); }, timeoutSeconds);
}

std::string GameBroker::WordOf(const std::vector<engine::Ref<WheelLetterView>>& letters) {
  std::vector<WheelLetterView*> ordered;
  ordered.reserve(letters.size());
  for (const auto& letter : letters)
    if (letter) ordered.push_back(letter.Get());
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const WheelLetterView* a, const WheelLetterView* b) { return a->SelectionIndex < b->SelectionIndex; });
  std::u32string word;
  for (const WheelLetterView* letter : ordered) word.push_back(letter->Letter);
  return LetterText::ToUtf8(word);
}

void GameBroker::UpdateSelectedLetters(const std::vector<engine::Ref<WheelLetterView>>* letters) {
  if (!letters) {
    SelectedLetters.clear();
    return;
  }
  SelectedLetters = *letters;
  if (SelectedWordView* preview = SelectedWordView::FindInstance()) preview->SetWord(WordOf(SelectedLetters));
}
