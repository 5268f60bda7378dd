#pragma once
// One row of a leaderboard: the rank (with a medal for the top three), the avatar, the name and the
// points of one Score. The player's own row follows a changed name or avatar for as long as it
// lives. Names come from other players, so they are shown as written: markup in a name neither
// styles nor hides the row.
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BrindleBehaviour.h"
#include "game/storage/Score.h"
#include "game/ui/UserAvatar.h"

class PlayerScoreView : public BrindleBehaviour {
 public:
  PlayerScoreView() = default;
  // A copy shows its own record and follows nothing until it is initialised.
  PlayerScoreView(const PlayerScoreView& other)
      : BrindleBehaviour(other), myOrderText(other.myOrderText), myRatingText(other.myRatingText),
        myNameText(other.myNameText), orderImage(other.orderImage), icon1V1(other.icon1V1), iconCoop(other.iconCoop),
        reportButton(other.reportButton), avatar(other.avatar) {}

  // Scene data.
  engine::Ref<engine::Text> myOrderText, myRatingText, myNameText;
  engine::Ref<engine::Image> orderImage;  // optional
  engine::Ref<engine::GameObject> icon1V1, iconCoop;
  engine::Ref<engine::Button> reportButton;  // optional
  engine::Ref<UserAvatar> avatar;            // optional

  ::Score Score;

  void Initialize(const ::Score& score);
  void SetOrder(const ::Score& score);

  // "-" for 0, the number up to 1999, then thousands ("2.6k") and millions ("1.2m") to one
  // decimal, halves to the even tenth.
  static std::string OrderText(std::int32_t order);
  // A made-up rank from 2000 to 4999, drawn once per process. Main thread.
  static std::int32_t GetFakeOrder();

  void VisitRefs(engine::RefVisitor& v) override {
    BrindleBehaviour::VisitRefs(v);
    v(myOrderText, myRatingText, myNameText, orderImage, icon1V1, iconCoop, reportButton, avatar);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Follow();
  void StopFollowing();

  struct Following {
    bool active = false;
    engine::EventHandle name{}, avatar{};
  };
  Following following;
  engine::EventHandle reportHandle{};
  bool listeningReport = false;
};
