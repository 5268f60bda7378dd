#pragma once
// The avatar control: the picture of an avatar id inside a ring that shows whether it is selected;
// a tap reports the avatar to its click listeners.
#include <cstdint>
#include <functional>

#include "engine/core/Event.h"
#include "engine/render/Color.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/BrindleBehaviour.h"

class UserAvatar : public BrindleBehaviour {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Image> circle;  // the ring
  engine::Ref<engine::Image> image;   // the picture
  engine::Color32 selectedColor{255, 255, 255, 255};
  engine::Color32 normalColor{255, 255, 255, 255};

  std::int32_t AvatarId = 0;
  bool Selected() const { return selected; }
  engine::Event<UserAvatar&> OnClickListeners;

  // Ids of 0 or less draw a random id from 1 to Config::MaxAvatarId(); larger ids wrap modulo
  // (max + 1). `listener` (may be empty) joins the click listeners.
  void Initialize(std::int32_t avatarId, std::function<void(UserAvatar&)> listener = {});
  void Select();
  void Deselect();
  void FadeIn();
  void AlphaZero();

  void VisitRefs(engine::RefVisitor& visitor) override;

 protected:
  // Listens to the button once: enabling again, or a second Initialize, adds no second handler,
  // so one tap is one click.
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnClick();
  void Listen();

  // The button listened to and the handler's handle; a clone starts without (its button's click
  // event starts empty).
  struct Listening {
    engine::Ref<engine::Button> button;
    engine::EventHandle handle{};
    Listening() = default;
    Listening(const Listening&) {}
    Listening& operator=(const Listening&) { return *this; }
  };

  bool selected = false;
  Listening listening;
};
