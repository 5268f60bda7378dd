#pragma once
// The screen every level is played on. When it opens it finds the broker of the game mode, builds
// the mode's manager list, waits for what the level needs, has the broker load the level and
// initialises and switches on the managers in list order; back leaves the level through the broker
// and closing switches the managers off. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineHandle.h"
#include "game/core/GameView.h"
#include "game/gameplay/IGameElement.h"
#include "game/gameplay/managers/SolutionManager.h"
#include "game/gameplay/managers/UltraPuzzleHelper.h"
#include "game/gameplay/ui/CrosswordView.h"
#include "game/gameplay/ui/HypeMessageView.h"
#include "game/gameplay/ui/ToastMessageView.h"

#include "game/gameplay/ButterflyManager.h"
#include "game/gameplay/GameBroker.h"
#include "game/gameplay/IncenseManager.h"
#include "game/gameplay/managers/DragManager.h"
#include "game/gameplay/managers/GameplayActionsManager.h"
#include "game/gameplay/managers/LineManager.h"
#include "game/gameplay/managers/WheelManager.h"
#include "game/gameplay/ui/SelectedWordView.h"
#include "game/gameplay/ui/WheelView.h"
#include "game/modes/ChallengeGameStartManager.h"
#include "game/modes/ChallengeLevelManager.h"
#include "game/modes/ChallengeSolutionManager.h"
#include "game/modes/GameLockView.h"
#include "game/tracking/TrackingManager.h"

class GameplayView : public GameView<GameplayView> {
 public:
  GameplayView() = default;
  GameplayView(const GameplayView&) = default;

  // Scene data.
  engine::Ref<LineManager> lineManager;
  engine::Ref<DragManager> dragManager;
  engine::Ref<WheelManager> wheelManager;
  engine::Ref<WheelView> wheelView;
  engine::Ref<SelectedWordView> selectedWordView;
  engine::Ref<CrosswordView> crosswordView;
  // The framed area around the board, hidden with the board in a word report.
  engine::Ref<engine::GameObject> boardArea;
  engine::Ref<SolutionManager> solutionManager;
  engine::Ref<UltraPuzzleHelper> puzzleHelper;
  engine::Ref<HypeMessageView> hypeMessageView;
  engine::Ref<ToastMessageView> toasMessageView;
  engine::Ref<GameplayActionsManager> gameplayActionsManager;
  engine::Ref<TrackingManager> trackingManager;
  engine::Ref<IncenseManager> incenseManager;
  engine::Ref<ButterflyManager> butterflyManager;
  engine::Ref<engine::GameObject> safeArea;
  engine::Ref<engine::GameObject> miniGameTimer;
  engine::Ref<engine::GameObject> multiplayerBoxView;
  engine::Ref<engine::GameObject> reportContainer;
  engine::Ref<GameLockView> gameLockView;
  engine::Ref<ChallengeSolutionManager> challengeSolutionManager;
  engine::Ref<ChallengeGameStartManager> challengeGameStartManager;
  engine::Ref<ChallengeLevelManager> challengeLevelManager;

  static constexpr std::string_view ViewName = "GameplayView";
  void OnViewOpen() override;
  void OnViewClose() override;
  void OnBackClick() override;

  // Keeps the broker as this level's and as the current one, and shows the playing area.
  void Initialize(GameBroker* broker);
  // The challenge set-up, with its click.
  void StartChallengeGame();
  // Each entry's Initialize with the broker, then its object on, in list order; a failure stops
  // the rest of the list.
  void InitializeManagers();
  void StopManagers();
  void StartMusic();
  void StopMusic();

  // The longest the single-play set-up waits for a missing level file, in seconds.
  static constexpr float kLevelDownloadTimeoutSeconds = 3.f;

  GameBroker* Broker() const { return gameBroker.Get(); }
  // The manager list of the running level (entries that are gone read as none).
  std::vector<IGameElement*> Managers() const;
  // The set-up has laid the level out (the broker holds the level and the managers are initialised).
  bool IsLevelLaidOut() const { return levelLaidOut; }

 protected:
  void VisitRefs(engine::RefVisitor& v) override {
    GameView::VisitRefs(v);
    v(lineManager, dragManager, wheelManager, wheelView, selectedWordView, crosswordView, boardArea, solutionManager, puzzleHelper,
      hypeMessageView, toasMessageView, gameplayActionsManager, trackingManager, incenseManager, butterflyManager, safeArea, miniGameTimer,
      multiplayerBoxView, reportContainer, gameLockView, challengeSolutionManager, challengeGameStartManager,
      challengeLevelManager, gameBroker, managers);
  }

 private:
  // Finds the scene's broker of the mode and initialises with it; false (logged) without one.
  template <class B>
  bool InitializeWith(const char* name) {
    B* broker = engine::FindObjectOfType<B>();
    if (!broker) {
      engine::Log::Error(std::string("GameplayView: the scene has no ") + name);
      return false;
    }
    Initialize(broker);
    return true;
  }
  void BuildSinglePlayerList();
  // "levelReady", the board of the broker's level, then the managers.
  void LayOutBoard();
  void StartSetUp(engine::Routine routine);
  void ToMainScreen();
  engine::Routine ConfigureSinglePlayerGame();
  engine::Routine ConfigureGrammarQuiz();
  engine::Routine ConfigureReport();
  engine::Routine ConfigureMiniGame();
  void BuildChallengeList();
  engine::Routine ConfigureChallengeGame();

  engine::Ref<GameBroker> gameBroker;
  std::vector<engine::Ref<IGameElement>> managers;
  engine::RoutineHandle setUpRoutine;
  bool levelLaidOut = false;
};
