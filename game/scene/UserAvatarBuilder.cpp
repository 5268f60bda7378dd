/*
 * Builds the avatar as a root with a button and canvas group, a ring filling it, and the picture
 * inset over the ring. The UserAvatar component receives these parts and both ring colours, then
 * is put into the deselected state.
 */
#include "game/scene/UserAvatarBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ui/UserAvatar.h"
#include "game/scene/PillSprite.h"
#include "game/scene/SceneWidgets.h"

UserAvatar* UserAvatarBuilder::Build(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                     float diameter) {
  engine::GameObject* root = SceneWidgets::Centered(name, &parent, position, {diameter, diameter});
  auto* group = root->AddComponent<engine::CanvasGroup>();
  engine::GameObject* ringObject = SceneWidgets::Stretched("Ring", root);
  auto* ring = ringObject->AddComponent<engine::Image>();
  ring->SetSprite(PillSprite::Get());
  ring->SetType(engine::Image::Type::Sliced);
  // The multiplier falls as the avatar grows, 1 at a diameter of 124 and 0.5 at 248, so the sliced
  // border scales with the ring. `diameter` must be above zero.
  ring->SetPixelsPerUnitMultiplier(124.0f / diameter);
  // A 7% inset on each side leaves the ring visible: at a diameter of 200 it is 14 units, for a
  // picture 172 wide.
  engine::GameObject* pictureObject = SceneWidgets::Stretched("Picture", root, diameter * 0.07f);
  auto* picture = pictureObject->AddComponent<engine::Image>();
  picture->SetPreserveAspect(true);
  picture->SetRaycastTarget(false);
  auto* button = root->AddComponent<engine::Button>();
  button->SetTargetGraphic(ring);

  auto* avatar = root->AddComponent<UserAvatar>();
  avatar->button = button;
  avatar->canvasGroup = group;
  avatar->circle = ring;
  avatar->image = picture;
  avatar->selectedColor = engine::Color32{255, 196, 58, 255};
  avatar->normalColor = engine::Color32{255, 255, 255, 230};
  // Comes last, when the parts and colours it may use are already assigned.
  avatar->Deselect();
  return avatar;
}
