/*
 * Builds the toast banner as a root object carrying the ToastMessageGlobal component, with a
 * stretched background and a stretched label as children. Both are handed to the component, and
 * the banner is switched off at the end.
 */
#include "game/scene/ToastBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ToastMessageGlobal.h"
#include "game/scene/PillSprite.h"
#include "game/scene/SceneWidgets.h"

ToastMessageGlobal* ToastBuilder::Build(engine::GameObject& canvas, float bottom) {
  engine::GameObject* banner = engine::GameObject::Create("ToastMessageGlobal", &canvas);
  engine::RectTransform& rt = banner->transform();
  rt.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  // With anchor and pivot both at the bottom centre, `bottom` is the gap below the banner's lower
  // edge: at 260 the 140 high banner spans 260 to 400.
  rt.SetPivot({0.5f, 0.0f});
  rt.SetAnchoredPosition({0.0f, bottom});
  rt.SetSizeDelta({860.0f, 140.0f});
  auto* toast = banner->AddComponent<ToastMessageGlobal>();

  engine::GameObject* bg = SceneWidgets::Stretched("Background", banner);
  auto* image = bg->AddComponent<engine::Image>();
  image->SetSprite(PillSprite::Get());
  image->SetType(engine::Image::Type::Sliced);
  image->SetColor(engine::Color(0.16f, 0.13f, 0.30f, 1.0f));
  image->SetRaycastTarget(false);
  toast->image = image;

  // The inset keeps the text off the rounded ends, leaving an area of 812 x 92. The label is
  // created after the background so that it is drawn over it.
  engine::GameObject* label = SceneWidgets::Stretched("Text", banner, 24.0f);
  toast->text = SceneWidgets::Label(label, "", 50.0f, engine::Color::white, true);
  banner->SetActive(false);
  return toast;
}
