#include "game/scene/modes/ChallengeGameBuilder.h"

#include "game/gameplay/GameplayView.h"
#include "game/gameplay/managers/GameplayActionsManager.h"
#include "game/modes/ChallengeBroker.h"
#include "game/modes/ChallengeGameStartManager.h"
#include "game/modes/ChallengeLevelManager.h"
#include "game/modes/ChallengeSolutionManager.h"
#include "game/modes/GameLockView.h"
#include "game/modes/MultiplayerBoxView.h"
#include "game/scene/modes/ChallengePromoBuilder.h"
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
// Just below the menu chrome's header, over the top of the board.
constexpr float kHeaderFromTop = 320.f;
// The promotion sits on the left, above the wheel.
constexpr engine::Vector2 kPromoButtonAt{-430.f, -200.f};
}  // namespace

void ChallengeGameBuilder::Build(GameplayView& view, GameObject* safeArea) {
  MultiplayerBoxView* header = MultiplayerBoxViewBuilder::Build(safeArea, kHeaderFromTop, view.dragManager.Get(),
                                                                view.selectedWordView.Get(), view.hypeMessageView.Get());
  view.multiplayerBoxView = &header->gameObject();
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
