/*
 * Builds the level-complete popup: a backdrop on the root and, over it, the single-play panel and
 * the challenge panel. The LevelCompleteView on the root gets a pointer to each panel. The root
 * and the single-play panel are switched off separately, so opening the popup does not by itself
 * show that panel.
 */
#include "game/scene/LevelCompleteViewBuilder.h"

#include "engine/render/Color.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "game/gameplay/ui/LevelCompleteView.h"
#include "game/gameplay/ui/SinglePlayerCompleteView.h"
#include "game/localisation/LocalisedText.h"
#include "game/scene/modes/ChallengeCompletedViewBuilder.h"
#include "game/scene/services/BrillianceEffectBuilder.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// Both anchors are the same point, so the size is the object's real size and the offset is
// measured from that point of the parent.
GameObject* Placed(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 offset, Vector2 size) {
  GameObject* object = GameObject::Create(name, parent);
  auto& t = object->transform();
  t.SetAnchors(anchor, anchor);
  t.SetAnchoredPosition(offset);
  t.SetSizeDelta(size);
  return object;
}

// Anchors at opposite corners with a zero size delta make the object exactly as large as its
// parent, whatever that size is.
GameObject* Stretched(const std::string& name, GameObject* parent) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform().SetAnchors({0, 0}, {1, 1});
  object->transform().SetSizeDelta({0, 0});
  return object;
}

// Sets only the look and the text key; the words come from LocalisedText. The key is assigned
// after the component is attached, so the parent should still be inactive when this is called, as
// it is in Build.
void Title(GameObject* parent, TextNames id, Vector2 offset, float size, Color color) {
  GameObject* object = Placed("Title", parent, {0.5f, 0.5f}, offset, {760, 140});
  auto* text = object->AddComponent<engine::Text>();
  text->SetFontSize(size);
  text->SetFontStyle(engine::FontStyle::Bold);
  text->SetColor(color);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetRaycastTarget(false);
  object->AddComponent<LocalisedText>()->textNames = id;
}

}  // namespace

LevelCompleteView* LevelCompleteViewBuilder::Build(GameObject* popupLayer) {
  GameObject* root = Stretched("LevelCompleteView", popupLayer);
  root->SetActive(false);
  auto* backdrop = root->AddComponent<engine::Shape>();
  // An alpha of 197 / 255 is about 0.77, so the screen behind stays faintly visible.
  backdrop->SetColor(Color{0.03f, 0.05f, 0.12f, 197.f / 255.f});

  GameObject* panelObject = Stretched("SinglePlayerCompleteView", root);
  panelObject->SetActive(false);
  GameObject* content = Placed("Content", panelObject, {0.5f, 0.5f}, {0, 80}, {880, 900});
  // At half scale the 880 by 900 card starts out as 440 by 450; growing it to full size is left to
  // the panel.
  content->transform().SetLocalScale({0.5f, 0.5f});
  auto* card = content->AddComponent<engine::Shape>();
  card->SetCornerRadius(64);
  card->SetGradient(Color{1.f, 0.98f, 0.93f, 1.f}, Color{0.99f, 0.86f, 0.62f, 1.f}, 270.f);
  card->SetRaycastTarget(false);

  GameObject* glow = Placed("Glow", content, {0.5f, 0.5f}, {0, 150}, {440, 440});
  auto* glowShape = glow->AddComponent<engine::Shape>();
  glowShape->SetKind(engine::Shape::Kind::Circle);
  // The outer colour has alpha 0, so the light fades out instead of ending in a hard edge.
  glowShape->SetGradient(Color{1.f, 0.93f, 0.45f, 0.9f}, Color{1.f, 0.75f, 0.2f, 0.f}, 90.f);
  glowShape->SetRaycastTarget(false);
  // Sparkles around the glow; the large brilliance follows them onto it.
  BrillianceEffectBuilder::BuildManager(content, {{-300, 150}, {-215, 300}, {0, 350}, {215, 300}, {300, 150},
                                                   {215, 10}, {-215, 10}, {-120, 330}});

  Title(content, TextNames::CongratulationsText, {0, -150}, 84, Color{0.45f, 0.24f, 0.08f, 1.f});
  Title(content, TextNames::CompletedText, {0, -280}, 60, Color{0.6f, 0.38f, 0.16f, 1.f});

  auto* panel = panelObject->AddComponent<SinglePlayerCompleteView>();
  ChallengeCompletedView* challengePanel = ChallengeCompletedViewBuilder::Build(*root);
  auto* view = root->AddComponent<LevelCompleteView>();
  view->singlePlayerCompleteView = panel;
  view->challengeCompletedView = challengePanel;
  return view;
}
