/*
 * Resolves an avatar id to a picture and passes button clicks on to the avatar's listeners.
 * Initialize and OnEnable both end in Listen, which keeps at most one handler on the button
 * whichever comes first.
 */
#include "game/ui/UserAvatar.h"

#include "game/config/Config.h"
#include "game/content/AvatarImageService.h"
#include "game/core/Common.h"
#include "game/core/TweenShortcuts.h"

void UserAvatar::Initialize(std::int32_t avatarId, std::function<void(UserAvatar&)> listener) {
  AvatarId = avatarId;
  // Listeners add up: a second Initialize with a listener keeps the first one too.
  if (listener) OnClickListeners.Add(std::move(listener));
  const std::int32_t maxId = Config::MaxAvatarId();  // never below 1
  // The upper bound is exclusive, hence the + 1: with a maximum of 8, Next(1, 9) draws 1 to 8.
  if (AvatarId <= 0) AvatarId = Common::Random().Next(1, maxId + 1);
  if (AvatarId > maxId) AvatarId = AvatarId % (maxId + 1);
  if (engine::Image* picture = image.Get()) picture->SetSprite(AvatarImageService::Get(AvatarId));
  Listen();
}

void UserAvatar::Select() {
  selected = true;
  if (engine::Image* ring = circle.Get()) ring->SetColor(engine::Color::FromColor32(selectedColor));
}

void UserAvatar::Deselect() {
  selected = false;
  if (engine::Image* ring = circle.Get()) ring->SetColor(engine::Color::FromColor32(normalColor));
}

void UserAvatar::FadeIn() {
  if (engine::CanvasGroup* group = canvasGroup.Get()) TweenShortcuts::Fade(*group, 1.0f, 1.0f);
}

void UserAvatar::AlphaZero() {
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0.0f);
}

void UserAvatar::OnEnable() { Listen(); }

void UserAvatar::OnDestroy() {
  // Uses the button that was hooked, not the `button` field, which may have been changed since.
  if (engine::Button* b = listening.button.Get()) b->onClick().Remove(listening.handle);
  listening.button = engine::Ref<engine::Button>();
}

void UserAvatar::Listen() {
  engine::Button* b = button.Get();
  // Already listening to this very button means nothing to do. If the field now names another
  // button, the handler moves from the old one to the new.
  if (!b || listening.button.Get() == b) return;
  if (engine::Button* old = listening.button.Get()) old->onClick().Remove(listening.handle);
  engine::Ref<UserAvatar> self(this);
  listening.button = b;
  listening.handle = b->onClick().Add([self] {
    if (UserAvatar* avatar = self.Get()) avatar->OnClick();
  });
}

void UserAvatar::OnClick() { OnClickListeners.Invoke(*this); }

void UserAvatar::VisitRefs(engine::RefVisitor& visitor) {
  BrindleBehaviour::VisitRefs(visitor);
  visitor(button, canvasGroup, circle, image);
}
