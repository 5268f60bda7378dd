#pragma once
// One node of the level progress path on the main screen: one thing to do at a level (play it, the
// mini game, the grammar question, a new location or a new country with its gift). It draws the look
// of its type and state, shows its tooltip, acts when the play button asks, and pays a country's gift.
// The acted list of a level (stored per language and level) says which node types were already done.
//
// Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/config/SinglePlayerRewardType.h"
#include "game/content/Location.h"
#include "game/core/BrindleBehaviour.h"
#include "game/core/ToastMessageGlobal2.h"
#include "game/core/Language.h"
#include "game/storage/ProgressItemType.h"

class ProgressItem : public BrindleBehaviour {
 public:
  ProgressItem() = default;
  ProgressItem(const ProgressItem&) = default;

  int Level = 0;
  ProgressItemType ItemType = ProgressItemType::None;
  bool IsCurrent = false;
  bool IsPassed = false;
  int Idx = 0;

  // Scene data: the button, one group per look, the pictures, the gift parts and the tooltip anchors.
  engine::Ref<engine::Button> button;
  engine::Ref<engine::CanvasGroup> grammarItem, grammarActiveItem, normalItem, normalActiveItem, passedItem,
      miniGameItem, miniGameActiveItem, miniGameCompleteItem, countryChangeItem, countryChangePassedItem,
      countryChangeActiveItem, locationChangeItem, locationChangeActiveItem, locationChangePassedItem, passedItemBig;
  engine::Ref<engine::RawImage> locationImage, locationActiveImage, locationPassedImage, countryImage,
      countryPassedImage, countryActiveImage;
  engine::Ref<engine::RectTransform> rectT;
  engine::Ref<engine::GameObject> giftObject, spark, realObject;
  engine::Ref<engine::Graphic> gem, wand, hint, targetedHint;
  std::vector<engine::Ref<engine::Graphic>> sprites;
  engine::Ref<engine::RectTransform> toastPos1, toastPos2;
  engine::Ref<ToastMessageGlobal2> toast;
  // The level numbers written on the looks that show one.
  std::vector<engine::Ref<engine::Text>> levelTexts;

  // The width of a small (normal or passed) node and of a big one.
  static constexpr float kSmallWidth = 80.46f;
  static constexpr float kBigWidth = 145.97f;
  static constexpr float kPassedScale = 0.5512092f;

  void Setup(ProgressItemType type, int level, bool isCurrent, bool isPassed, int idx);
  void Draw();
  void ShowGifts(bool isActive);
  void Passed();
  // The play button's action on the current node.
  void Act();
  // Starts the gift routine, unless the menu is locked already.
  void GiveRewards();
  void ToolTip();
  void KillToast();
  // Adds the type to the acted list of this node's level.
  void AddActed(ProgressItemType type);
  void SetNotActed();
  bool IsActed() const { return isActed; }
  // The look now shown.
  engine::CanvasGroup* Active() const { return active.Get(); }
  // The node's width before its scale.
  float Width() const;

  // Adds a type to the acted list of the current language and that level; None and Normal are
  // ignored, the stored list keeps no duplicates.
  static void AddActed(ProgressItemType type, int level);
  // The acted list of the current language and the level (empty when absent).
  static std::vector<ProgressItemType> ActedList(int level);
  static bool IsActedAt(ProgressItemType type, int level);
  // The gold a gem reward pays (0 for power-ups).
  static int GoldOf(SinglePlayerRewardType reward);
  // The rewards a country's gift is drawn from; chosen once per process.
  static const std::vector<SinglePlayerRewardType>& RewardPossibilities();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleBehaviour::VisitRefs(v);
    v(button, grammarItem, grammarActiveItem, normalItem, normalActiveItem, passedItem, miniGameItem,
      miniGameActiveItem, miniGameCompleteItem, countryChangeItem, countryChangePassedItem, countryChangeActiveItem,
      locationChangeItem, locationChangeActiveItem, locationChangePassedItem, passedItemBig);
    v(locationImage, locationActiveImage, locationPassedImage, countryImage, countryPassedImage, countryActiveImage,
      rectT, giftObject, spark, realObject, gem, wand, hint, targetedHint, sprites, toastPos1, toastPos2, toast,
      levelTexts, active);
  }

 private:
  std::vector<engine::CanvasGroup*> Looks() const;
  void Show(engine::CanvasGroup* look);
  void ShowPassedLook(engine::CanvasGroup* look);
  void HideGifts();
  void DestroyGiftObject();
  engine::Routine ForwardRoutine();
  engine::Routine GiftRoutine();
  engine::Routine LocationCheckRoutine();
  engine::Routine ShrinkRoutine();

  bool isActed = false;
  bool justPassed = false;
  bool checkLocation = false;
  bool destroyGiftObject = false;
  engine::Ref<engine::CanvasGroup> active;
  std::shared_ptr<Location> location;
  engine::EventHandle clickHandle{};
};
