#pragma once
// The versus header above the board of a challenge game: the two names, the two scores counting up
// one point at a time, the opponent's progress bar and the avatars (the player's own, and the
// morning, evening or expedition opponent). It fades back while the player drags on the wheel, so
// the board shows through. While it shows, the board's area is moved below it. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Color.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineHandle.h"
#include "engine/scene/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/BrindleSingleton.h"
#include "game/gameplay/managers/DragManager.h"
#include "game/gameplay/ui/HypeMessageView.h"
#include "game/gameplay/ui/SelectedWordView.h"
#include "game/ui/UserAvatar.h"

class MultiplayerBoxView : public BrindleSingleton<MultiplayerBoxView> {
 public:
  MultiplayerBoxView() = default;
  MultiplayerBoxView(const MultiplayerBoxView&) = default;

  // Scene data.
  engine::Ref<engine::Text> myPlayerText, otherPlayerText;
  engine::Ref<engine::GameObject> otherPlayerBox;
  engine::Ref<engine::Text> myScoreText, otherScoreText;
  engine::Ref<engine::Text> myLastMoveAnimation, otherLastMoveAnimation;
  std::vector<engine::Ref<engine::Graphic>> images;
  std::vector<engine::Ref<engine::Text>> texts;
  engine::Ref<DragManager> dragManager;
  engine::Ref<SelectedWordView> selectedWordView;
  engine::Ref<HypeMessageView> hypeMessageView;
  engine::Ref<engine::GameObject> opponentProgress;
  engine::Ref<engine::Slider> slider;
  engine::Vector2 normalPosition, avatarPosition;
  engine::Ref<engine::GameObject> myAvatar, otherAvatar;
  engine::Ref<UserAvatar> myAvatarChallenge;
  engine::Ref<engine::GameObject> otherAvatarChallenge;
  engine::Ref<engine::GameObject> dayAvatar, nightAvatar, expeditionAvatar;
  engine::Ref<engine::Graphic> myWinTexture, myWinTexture2, otherWinTexture, otherWinTexture2;
  engine::Color normalColor{1, 1, 1, 1};
  engine::Color winColor{1, 0.85f, 0.2f, 1};
  // The object the board is laid out in, and its place while the header shows (the header stands
  // where the board's top rows would be); the area returns to its own place when the header hides.
  engine::Ref<engine::RectTransform> boardArea;
  engine::Vector2 boardAreaPosition, boardAreaSize;

  // The player's name, and the opponent's box with its name unless the name is empty.
  void UpdatePlayers(const std::string& myName, const std::string& otherName);
  // The scores to count up to; a score below the one shown (a new game's) shows at once.
  void UpdateScores(int mine, int other);
  void OpponentProgress(float percentage);
  void SetAlpha(float alpha);
  void FadeIn();
  void FadeOut();
  void OnDragChange(bool dragging);
  // Not called by the game: swap a name for its last-move text and back, and the avatars' finale.
  void MyLastMove();
  void OtherLastMove();
  void RevertLastMoves();
  void ShowAvatars();

  int ShownMyScore() const { return myScore; }
  int ShownOtherScore() const { return otherScore; }
  float ProgressValue() const;

  static constexpr float kFadedAlpha = 0.1f;
  static constexpr float kScoreStepSeconds = 0.1f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleSingleton::VisitRefs(v);
    v(myPlayerText, otherPlayerText, otherPlayerBox, myScoreText, otherScoreText, myLastMoveAnimation,
      otherLastMoveAnimation, images, texts, dragManager, selectedWordView, hypeMessageView, opponentProgress, slider,
      myAvatar, otherAvatar, myAvatarChallenge, otherAvatarChallenge, dayAvatar, nightAvatar, expeditionAvatar,
      myWinTexture, myWinTexture2, otherWinTexture, otherWinTexture2, boardArea);
  }

 private:
  engine::Routine ScoreRoutine();
  engine::Routine FadeInAfterRelease();
  void FadeAll(float alpha, float duration);
  void ResetMarks();

  bool dragStatus = false;
  int myScore = 0, otherScore = 0;
  int myScoreNext = 0, otherScoreNext = 0;
  engine::RoutineHandle scoreRoutine;
  engine::RoutineHandle fadeRoutine;
  engine::EventHandle dragHandle;
  bool subscribed = false;
  // The board area's own place, kept while the header has moved it.
  bool boardMoved = false;
  engine::Vector2 boardRestPosition, boardRestSize;
};
