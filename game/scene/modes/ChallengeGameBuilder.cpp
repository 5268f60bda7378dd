#include "game/scene/modes/ChallengeGameBuilder.h"

#include "engine/ui/CanvasScaler.h"
#include "game/gameplay/GameplayView.h"
#include "game/gameplay/managers/GameplayActionsManager.h"
#include "game/modes/ChallengeBroker.h"
#include "game/modes/ChallengeGameStartManager.h"
#include "game/modes/ChallengeLevelManager.h"
#include "game/modes/ChallengeSolutionManager.h"
#include "game/modes/GameLockView.h"
#include "game/modes/MultiplayerBoxView.h"
#include "game/scene/modes/ChallengePromoBuilder.h"
#include "game/scene/GameplayViewBuilder.h"
#include "game/scene/modes/GameLockViewBuilder.h"
#include "game/scene/modes/MultiplayerBoxViewBuilder.h"

using engine::GameObject;

namespace {
template <class T>
T* ManagerObject(const char* name, GameObject* parent) {
  GameObject* object = GameObject::Create(name, parent);
  object->SetActive(false);
  return object->AddComponent<T>();
}
// The header's centre below the top of the screen: under the menu chrome's header and the sun that
// hangs from it.
constexpr float kHeaderFromTop = 345.f;
// Gaps between the board's area and the header above it and the wheel's plate below it.
constexpr float kBoardGap = 10.f;
// The promotion sits on the left, above the wheel.
constexpr engine::Vector2 kPromoButtonAt{-430.f, -200.f};
}  // namespace

void ChallengeGameBuilder::Build(GameplayView& view, GameObject* safeArea, GameObject* boardArea) {
  MultiplayerBoxView* header = MultiplayerBoxViewBuilder::Build(safeArea, kHeaderFromTop, view.dragManager.Get(),
                                                                view.selectedWordView.Get(), view.hypeMessageView.Get());
  view.multiplayerBoxView = &header->gameObject();
  if (boardArea) {
    // The area is anchored at the top centre of the screen with its pivot in the middle; the wheel
    // hangs from the bottom, and a taller screen than the reference only widens the gap.
    const float top = -(kHeaderFromTop + MultiplayerBoxViewBuilder::kHeight / 2 + kBoardGap);
    const float bottom = GameplayViewBuilder::kWheelCentreY + GameplayViewBuilder::kWheelPlateSize / 2 + kBoardGap -
                         engine::CanvasScaler::kReferenceResolution.y;
    header->boardArea = &boardArea->transform();
    header->boardAreaPosition = engine::Vector2{0, (top + bottom) / 2};
    header->boardAreaSize = engine::Vector2{boardArea->transform().sizeDelta().x, top - bottom};
  }
  GameLockView* lock = GameLockViewBuilder::Build(safeArea);
  view.gameLockView = lock;

  auto* levels = ManagerObject<ChallengeLevelManager>("ChallengeLevelManager", safeArea);
  view.challengeLevelManager = levels;
  auto* start = ManagerObject<ChallengeGameStartManager>("ChallengeGameStartManager", safeArea);
  start->gameLock = lock;
  view.challengeGameStartManager = start;
  auto* opponent = ManagerObject<ChallengeSolutionManager>("ChallengeSolutionManager", safeArea);
  opponent->solutionManager = view.solutionManager.Get();
  opponent->multiplayerBoxView = header;
  view.challengeSolutionManager = opponent;
  if (GameplayActionsManager* actions = view.gameplayActionsManager.Get())
    actions->challengePromoButton = ChallengePromoBuilder::BuildButton(*safeArea, kPromoButtonAt);
}

ChallengeBroker* ChallengeGameBuilder::BuildBroker(GameObject* services, const GameplayView& view) {
  auto* broker = GameObject::Create("ChallengeBroker", services)->AddComponent<ChallengeBroker>();
  broker->solutionManager = view.solutionManager.Get();
  broker->challengeSolutionManager = view.challengeSolutionManager.Get();
  if (GameObject* headerObject = view.multiplayerBoxView.Get()) {
    if (auto* header = headerObject->GetComponent<MultiplayerBoxView>()) {
      if (header->myAvatar) broker->myAvatar = &header->myAvatar->transform();
      if (header->otherAvatar) broker->otherAvatar = &header->otherAvatar->transform();
    }
  }
  return broker;
}
