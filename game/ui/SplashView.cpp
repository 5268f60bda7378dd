#include "game/ui/SplashView.h"

#include <exception>
#include <optional>
#include <utility>

#include "engine/core/ProcessState.h"
#include "engine/scene/Ref.h"
#include "game/content/AppBackground.h"
#include "game/content/MainMenuBackgroundImagesService.h"
#include "game/core/DescriptiveError.h"

namespace {
struct Layer {
  engine::Ref<engine::RawImage> picture;
  engine::Ref<engine::RawImage> gradient;
  std::optional<BackgroundImage> shown;
};
Layer& TheLayer() {
  static Layer layer;
  static const bool hooked = engine::OnProcessReset([] { layer = Layer{}; });
  (void)hooked;
  return layer;
}
}  // namespace

void SplashView::SetLayer(engine::RawImage* picture, engine::RawImage* gradient) {
  TheLayer().picture = picture;
  TheLayer().gradient = gradient;
}

engine::Routine SplashView::SwitchLocation() {
  SwitchToGame(true);
  co_return;
}

void SplashView::SwitchToMain() {
  try {
    Show(MainMenuBackgroundImagesService::GetCurrent());
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "SplashView.SwitchToMain");
  }
}

void SplashView::SwitchToGame(bool /*immediate*/) {
  try {
    Show(AppBackground::GetForSinglePlayerLevel(0));
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "SplashView.SwitchToGame");
  }
}

void SplashView::SwitchTo(std::shared_ptr<Location> location, bool /*immediate*/) {
  try {
    Show(AppBackground::Get(std::move(location)));
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "SplashView.SwitchTo");
  }
}

const BackgroundImage* SplashView::Shown() {
  const auto& shown = TheLayer().shown;
  return shown ? &*shown : nullptr;
}

void SplashView::Show(BackgroundImage image) {
  Layer& layer = TheLayer();
  // A picture without a gradient of its own (the main-menu one) keeps the gradient under it.
  if (engine::RawImage* gradient = layer.gradient.Get(); gradient && image.Gradient) {
    gradient->SetTexture(image.Gradient);
    gradient->gameObject().SetActive(true);
  }
  if (engine::RawImage* picture = layer.picture.Get()) {
    picture->SetTexture(image.ImageTexture);
    picture->gameObject().SetActive(static_cast<bool>(image.ImageTexture));
  }
  layer.shown = std::move(image);
}
