#include "app/GameplayScene.h"

#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shape.h"
#include "game/content/WorldTourData.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/gameplay/SinglePlayerBroker.h"
#include "game/localisation/GameFonts.h"
#include "game/localisation/TextLocalisation.h"
#include "game/scene/AudioServiceBuilder.h"
#include "game/scene/GameplayViewBuilder.h"
#include "game/scene/MainViewBuilder.h"
#include "game/setup/AS.h"
#include "game/storage/LSh.h"

using namespace engine;

namespace lorvane {

void BuildGameplayScene() {
  TextLocalisation::Install();
  WorldTourData::Configure();
  FontAsset::SetDefault(GameFonts::Main());
  AS::Language = LSh::Language();
  RenderContext::SetClearColor(Color::FromRgb(0x12324F));

  GameObject* services = GameObject::Create("Services");
  services->AddComponent<Bootstrap>();
  AudioService* audio = AudioServiceBuilder::Build(services);
  audio->gameObject().SetTag("AudioManager");
  GameObject::Create("SinglePlayerBroker", services)->AddComponent<SinglePlayerBroker>();

  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();

  // The current location's picture behind the screens, under a soft shade; a gradient without one.
  GameObject* background = GameObject::Create("Background", canvas);
  background->transform().SetAnchors(Vector2{0, 0}, Vector2{1, 1});
  background->transform().SetSizeDelta(Vector2{});
  std::shared_ptr<Texture> picture;
  if (auto location = WorldTourData::Current()) {
    const std::string path = "Backgrounds/" + std::to_string(location->BackgroundId);
    if (Resources::Exists(path)) picture = Resources::LoadTexture(path);
  }
  if (picture) {
    auto* image = background->AddComponent<RawImage>();
    image->SetTexture(picture);
    image->SetRaycastTarget(false);
    GameObject* shade = GameObject::Create("Shade", background);
    shade->transform().SetAnchors(Vector2{0, 0}, Vector2{1, 1});
    shade->transform().SetSizeDelta(Vector2{});
    auto* tint = shade->AddComponent<Shape>();
    tint->SetGradient(Color::FromRgb(0x0B1E33).WithAlpha(0.55f), Color::FromRgb(0x0B1E33).WithAlpha(0.1f), 90.f);
    tint->SetRaycastTarget(false);
  } else {
    auto* gradient = background->AddComponent<Shape>();
    gradient->SetGradient(Color::FromRgb(0x1D4E89), Color::FromRgb(0x5FA8D3), 90.f);
    gradient->SetRaycastTarget(false);
  }

  MainView* mainView = MainViewBuilder::Build(canvas);
  GameplayViewBuilder::Build(canvas);
  Input::backButton().Add([] { GameplayNavigation::OnBackClick(); });
  GameplayNavigation::ToScreen(mainView);
}

}  // namespace lorvane
