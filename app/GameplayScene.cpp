/*
 * Sets up the shared state first, then builds the screens and opens the main one.
 */
#include "app/GameplayScene.h"

#include "engine/render/RenderContext.h"
#include "game/content/WorldTourData.h"
#include "game/economy/ShopService.h"
#include "game/localisation/GameFonts.h"
#include "game/localisation/TextLocalisation.h"
#include "game/scene/GameplaySceneBuilder.h"
#include "game/core/AS.h"
#include "game/storage/LSh.h"

namespace lorvane {

void BuildGameplayScene() {
  // What the start-up sequence prepares before the first screen.
  TextLocalisation::Install();
  WorldTourData::Configure();
  engine::FontAsset::SetDefault(GameFonts::Main());
  // The stored language becomes the running one before any screen is built.
  AS::Language = LSh::Language();
  AS::HasGameLoaded = true;
  engine::RenderContext::SetClearColor(engine::Color::FromRgb(0x12324F));

  const GameplaySceneBuilder::Built built = GameplaySceneBuilder::Build();
  // The shop is optional: with no instance this step is skipped and the main screen still opens.
  if (auto* shop = ShopService::Instance()) shop->Initialize();
  built.navigation->ToScreen<MainView>();
}

}  // namespace lorvane
