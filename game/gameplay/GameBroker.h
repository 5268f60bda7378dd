#pragma once
// The owner of one level of a game mode: the level being played, the wheel letters and hit radius
// the wheel registers, the current selection, the point the selection line runs to, and a bag of
// values that arrive while the level is being set up ("levelReady", "CurrentLevel",
// "LevelLanguage"). Each mode's broker derives from it; one per mode lives in the scene and serves
// every level of that mode. Main thread only.
#include <any>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Vector2Int.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector2.h"
#include "game/content/LevelInformation.h"
#include "game/core/BrindleBehaviour.h"
#include "game/core/PolledWait.h"
#include "game/storage/PowerUpType.h"

class CrosswordBoxView;
class CrosswordLetterView;
class WheelLetterView;

class GameBroker : public BrindleBehaviour {
 public:
  GameBroker(const GameBroker&) = default;

  // Filled by the mode's Initialize; none until the first level.
  std::optional<::LevelInformation> LevelInformation;
  // Set by the wheel each time it builds or changes its letters, in wheel order.
  std::vector<engine::Ref<WheelLetterView>> WheelLetters;
  // A letter's hit radius in the wheel's own space at full scale (WheelLetterView::Covers scales it).
  float SelectableRadius = 0.f;
  std::vector<engine::Ref<WheelLetterView>> SelectedLetters;
  // World (canvas) point the selection line runs to.
  engine::Vector2 DragPosition;
  // The cells of the board (row by row from the top) and the tiles placed in them; each mode's
  // Initialize starts them empty, the board then hands over its own lists.
  std::vector<engine::Ref<CrosswordBoxView>> CrosswordBoxViews;
  std::vector<engine::Ref<CrosswordLetterView>> CrosswordLetterViews;

  // Loads the mode's level and fills LevelInformation.
  virtual void Initialize() = 0;
  // Judges a word spelled on the wheel.
  virtual void SolveWord(const std::string& word) = 0;
  // Reveals one cell; its view, or none when the cell holds no letter.
  virtual CrosswordBoxView* SolvePosition(engine::Vector2Int position, bool save, bool shouldDraw) = 0;
  virtual void SolvePositions(const std::vector<engine::Vector2Int>& positions) = 0;
  // Whether the level is done, completing it when it just became done.
  virtual bool CheckCompleted() = 0;
  virtual void CompleteTheGame(bool isForced, bool showCompleteScreen) = 0;
  // Leaves the level without finishing it.
  virtual void ExitTheGame() = 0;

  // Uses an owned power-up or pays its price through the wallet; false when the gold did not cover
  // it (the shop has opened) or there is no wallet.
  virtual bool CouldBuy(PowerUpType type);
  // The wallet's owned count of the power-up (0 without a wallet).
  virtual std::int32_t PowerUpAmount(PowerUpType type);

  // ---- information bag ----
  void ResetInformation() { informationBag = std::map<std::string, Entry>{}; }
  template <class T>
  void SetInformation(const std::string& key, T value) {
    if (!informationBag) ResetInformation();
    const bool isNull = IsNullValue(value);
    (*informationBag)[key] = Entry{std::any(std::move(value)), isNull};
  }
  // The stored value, or T's default when the bag or key is missing. Throws std::bad_any_cast for a
  // value of another type.
  template <class T>
  T GetInformation(const std::string& key) const {
    if (!informationBag) return T{};
    auto it = informationBag->find(key);
    if (it == informationBag->end()) return T{};
    return std::any_cast<T>(it->second.value);
  }
  bool HasInformation(const std::string& key) const;
  // A routine wait that ends once the bag holds the key with a non-null value, or after the time-out
  // (seconds of the local clock from now; 0 = none).
  PolledWait WaitForInformation(const std::string& key, float timeoutSeconds);

  // Stores the selection and hands its word (letters ordered by SelectionIndex) to the word
  // preview. A null list (none) clears the selection and leaves the preview alone.
  void UpdateSelectedLetters(const std::vector<engine::Ref<WheelLetterView>>* letters);
  // The letters ordered by SelectionIndex (stable), joined.
  // The first cell view at the position; throws std::out_of_range when none is.
  CrosswordBoxView* GetBoxAtPosition(engine::Vector2Int position) const;
  CrosswordLetterView* GetLetterAtPosition(engine::Vector2Int position) const;
  static std::string WordOf(const std::vector<engine::Ref<WheelLetterView>>& letters);

 protected:
  GameBroker() = default;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleBehaviour::VisitRefs(v);
    v(WheelLetters, SelectedLetters, CrosswordBoxViews, CrosswordLetterViews);
  }

 private:
  struct Entry {
    std::any value;
    bool isNull = false;
  };
  template <class T>
  static bool IsNullValue(const T& value) {
    if constexpr (std::is_pointer_v<T> || std::is_same_v<T, std::nullptr_t>) {
      return value == nullptr;
    } else if constexpr (requires { value == nullptr; }) {
      return value == nullptr;
    } else if constexpr (requires { value.has_value(); }) {
      return !value.has_value();
    } else {
      return false;
    }
  }

  std::optional<std::map<std::string, Entry>> informationBag;
};
