/*
 * Answers questions about the running level: stored information, the selected word, the board's
 * cells and tiles, and power-ups through the wallet. Views are held as Refs, so lookups skip those
 * that are gone.
 */
#include "game/gameplay/GameBroker.h"

#include "engine/core/Log.h"
#include "game/economy/Wallet.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/content/LetterText.h"
#include "game/gameplay/ui/CrosswordBoxView.h"
#include "game/gameplay/ui/CrosswordLetterView.h"
#include "game/gameplay/ui/SelectedWordView.h"
#include "game/gameplay/ui/WheelLetterView.h"

// A key counts as present when its entry holds a value and is not marked null.
bool GameBroker::HasInformation(const std::string& key) const {
  if (!informationBag) return false;
  auto it = informationBag->find(key);
  return it != informationBag->end() && it->second.value.has_value() && !it->second.isNull;
}

// The condition outlives this call, so it copies the key and holds a Ref. If the broker is
// destroyed, it stays false and the timeout ends the wait.
PolledWait GameBroker::WaitForInformation(const std::string& key, float timeoutSeconds) {
  engine::Ref<GameBroker> self(this);
  auto present = [self, key] { return self && self->HasInformation(key); };
  return PolledWait(present, timeoutSeconds);
}

// Orders by SelectionIndex, not list position: C with 2, A with 0 and T with 1 spell "ATC". Equal
// indices keep their list order.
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

// A null list clears the selection but leaves the preview's word alone; an empty list sets an
// empty word.
void GameBroker::UpdateSelectedLetters(const std::vector<engine::Ref<WheelLetterView>>* letters) {
  if (!letters) {
    SelectedLetters.clear();
    return;
  }
  SelectedLetters = *letters;
  if (SelectedWordView* preview = SelectedWordView::FindInstance()) preview->SetWord(WordOf(SelectedLetters));
}

// A missing cell throws instead of returning null, so callers must ask for positions on the board.
CrosswordBoxView* GameBroker::GetBoxAtPosition(engine::Vector2Int position) const {
  for (const auto& box : CrosswordBoxViews) {
    if (box && box->Position == position) return box.Get();
  }
  throw std::out_of_range("no cell of the board at " + std::to_string(position.x) + "," + std::to_string(position.y));
}

CrosswordLetterView* GameBroker::GetLetterAtPosition(engine::Vector2Int position) const {
  for (const auto& tile : CrosswordLetterViews) {
    if (tile && tile->GridPosition == position) return tile.Get();
  }
  throw std::out_of_range("no tile on the board at " + std::to_string(position.x) + "," + std::to_string(position.y));
}

namespace {
Wallet* TheWallet() { return Wallet::Exists() ? Wallet::Instance() : Wallet::FindInstance(); }
}  // namespace

// Carries out the purchase, despite sounding like a question: calling it spends an owned power-up
// or gold.
bool GameBroker::CouldBuy(PowerUpType type) {
  Wallet* wallet = TheWallet();
  if (!wallet) {
    engine::Log::Warning("No wallet in the scene: {} is not bought", EnumName(type));
    return false;
  }
  return wallet->BuyPowerUp(type);
}

std::int32_t GameBroker::PowerUpAmount(PowerUpType type) {
  Wallet* wallet = TheWallet();
  return wallet ? wallet->PowerUpAmount(type) : 0;
}
