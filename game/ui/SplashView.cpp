/*
 * Holds the background picture in one process-wide layer and runs the sequences that introduce a
 * new location or country. The scene hands in its objects through SetLayer and SetSequenceLayer.
 * SwitchLocation then picks a bare picture switch, the country flight over the map or the location
 * pan. Both sequences end in ShowNames and AwaitTap, which Tap cuts short. The picture switches go
 * through Show, which also records what is on screen for the next SwitchLocation to compare
 * against.
 */
#include "game/ui/SplashView.h"

#include <exception>
#include <optional>
#include <utility>

#include "engine/core/ProcessState.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/core/Time.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdsService.h"
#include "game/content/AppBackground.h"
#include "game/content/WorldTourData.h"
#include "game/content/MainMenuBackgroundImagesService.h"
#include "game/core/DescriptiveError.h"
#include "game/core/UINavigation.h"
#include "game/gameplay/Bootstrap.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "game/ui/MenuDisplayUtility.h"
#include "game/ui/WorldMap.h"

// While true, SwitchLocation switches the picture without playing a sequence. The process reset
// puts it back to false.
bool SplashView::Instant = false;

namespace {
// The scene's objects plus the state of a running sequence. References can be empty, so they are
// tested before use, and a sequence still runs to its end without its optional parts.
struct Layer {
  engine::Ref<engine::RawImage> picture;
  engine::Ref<engine::RawImage> gradient;
  // The last record given to Show. Its Location decides whether the next level counts as a change
  // of place.
  std::optional<BackgroundImage> shown;
  engine::Ref<engine::RectTransform> panned;
  engine::Ref<engine::GameObject> flashParent;
  engine::Ref<FlashText> flashTextTemplate;
  engine::Ref<engine::RectTransform> titlePosition, textPosition;
  engine::Ref<engine::Button> buttonSplash, buttonPlay;
  engine::Ref<engine::CanvasGroup> buttonPlayCanvas;
  engine::Ref<engine::Shape> shade;
  engine::Ref<engine::CanvasGroup> screens;
  engine::EventHandle splashHandle{}, playHandle{};
  // Set by Tap and read by the waits in AwaitTap, which clears it first.
  bool skip = false;
};
// The reset hook is registered once, on the first call. It assigns a fresh Layer in place rather
// than replacing the object, so a Layer& held by a routine across its waits still refers to a live
// object.
Layer& TheLayer() {
  static Layer layer;
  static const bool hooked = engine::OnProcessReset([] {
    layer = Layer{};
    SplashView::Instant = false;
  });
  (void)hooked;
  return layer;
}

void SetShown(const engine::Ref<engine::Button>& button, bool on) {
  if (button) button->gameObject().SetActive(on);
}

// The sequence's buttons rest hidden, the Play button transparent.
void HideButtons() {
  Layer& layer = TheLayer();
  SetShown(layer.buttonSplash, false);
  SetShown(layer.buttonPlay, false);
  if (layer.buttonPlayCanvas) layer.buttonPlayCanvas->SetAlpha(0.f);
}

UINavigation* Navigation() { return UINavigation::Exists() ? UINavigation::Instance() : UINavigation::FindInstance(); }

// Null when there is no navigation or the popup lookup throws. CountrySequence then leaves
// `played` false and SwitchLocation falls back to the location sequence.
WorldMap* Map() {
  UINavigation* navigation = Navigation();
  if (!navigation) return nullptr;
  try {
    return navigation->GetPopup<WorldMap>();
  } catch (const std::exception&) {
    return nullptr;  // a scene without the map
  }
}
}  // namespace

void SplashView::SetLayer(engine::RawImage* picture, engine::RawImage* gradient) {
  TheLayer().picture = picture;
  TheLayer().gradient = gradient;
}

void SplashView::SetSequenceLayer(const SequenceLayer& scene) {
  Layer& layer = TheLayer();
  // The handles belong to the old buttons, so the handlers come off before the references are
  // overwritten. Passing the same buttons again therefore does not leave two handlers on them.
  if (layer.buttonSplash) layer.buttonSplash->onClick().Remove(layer.splashHandle);
  if (layer.buttonPlay) layer.buttonPlay->onClick().Remove(layer.playHandle);
  layer.panned = scene.panned;
  layer.flashParent = scene.flashParent;
  layer.flashTextTemplate = scene.flashTextTemplate;
  layer.titlePosition = scene.titlePosition;
  layer.textPosition = scene.textPosition;
  layer.buttonSplash = scene.buttonSplash;
  layer.buttonPlay = scene.buttonPlay;
  layer.buttonPlayCanvas = scene.buttonPlayCanvas;
  layer.shade = scene.shade;
  layer.screens = scene.screens;
  if (layer.buttonSplash) layer.splashHandle = layer.buttonSplash->onClick().Add([] { Tap(); });
  if (layer.buttonPlay) layer.playHandle = layer.buttonPlay->onClick().Add([] { Tap(); });
  HideButtons();
}

// Only raises a flag. A tap outside AwaitTap has no effect, because the flag is cleared before it
// is read.
void SplashView::Tap() { TheLayer().skip = true; }

engine::Routine SplashView::SwitchLocation() {
  Layer& layer = TheLayer();
  const int level = LSh::CurrentLevel();
  BackgroundImage data;
  // A failed lookup leaves data without a Location, which the next test turns into a plain switch,
  // so level set-up still goes on.
  try {
    data = AppBackground::GetForSinglePlayerLevel(0);
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "SplashView.SwitchLocation");
  }
  if (level == 1 || Instant || !data.Location) {
    SwitchToGame(false);
    co_return;
  }
  const int played = LS::Get(SKe::ProgressAnimationPlayedFor);
  // With a location starting at level 6 and 0 stored, level 6 is new. Once 6 is stored, playing
  // level 6 again is not, and from the main menu it only switches the picture.
  const bool newLocation = played < level && level == data.Location->StartLevel;
  // A shared copy, because the switches below replace layer.shown while CountrySequence still
  // reads this location by reference across its waits.
  std::shared_ptr<Location> shown = layer.shown ? layer.shown->Location : nullptr;
  // The sequence plays for the first level of each new location, and whenever a level starts while
  // another location's picture is on screen.
  if (!newLocation && (!shown || shown->LocationId == data.Location->LocationId)) {
    SwitchToGame(false);
    co_return;
  }
  // Stored before anything moves: an interrupted sequence is not replayed for this level.
  LS::Set(SKe::ProgressAnimationPlayedFor, level);
  if (newLocation || Bootstrap::IsMiniGame()) {
    if (Location* previous = data.Location->Previous) {
      // Previous is a raw pointer, so the list is searched for the shared pointer that owns the
      // same location. The previous picture goes up first, so the sequence leaves from there even
      // when the main menu was on screen.
      for (const auto& location : WorldTourData::Locations())
        if (location.get() == previous) shown = location;
      SwitchTo(shown, true);
    }
    if (Bootstrap::IsMiniGame()) co_return;
  }
  bool played2 = false;
  // played2 reports back whether the map sequence really ran, as the routine itself returns no
  // value.
  if (shown && shown->CountryOrder != data.Location->CountryOrder) co_await CountrySequence(data, *shown, played2);
  // Without a world map the country change shows as a new location.
  if (!played2) co_await LocationSequence(data);
}

engine::Routine SplashView::LocationSequence(const BackgroundImage& data) {
  Layer& layer = TheLayer();
  AdsService::HideBanners();
  FlashText::DestroyAll();
  MenuDisplayUtility::HideAll();
  ShowScreens(false);
  co_await engine::NextFrame();
  // The gameplay screen asks for its banner right after it started the level's set-up.
  AdsService::HideBanners();
  // The picture draws back, slides off to the side and the new location's picture comes in.
  if (engine::RectTransform* panned = layer.panned.Get()) {
    engine::Tweens::Scale(*panned, 0.7f, 1.f);
    co_await engine::WaitForSeconds(1.2f);
    // The layer's reference is tested again after each wait, since the scene object may have gone
    // in the meantime. The slide takes 0.8 s of the 1.2 s wait, so the picture is at rest 861
    // units to the left before it is swapped.
    if (layer.panned) engine::Tweens::LocalMoveX(*layer.panned, -0.7f * 1230.f, 0.8f);
    co_await engine::WaitForSeconds(1.2f);
    SwitchToGame(true);
    if (layer.panned) {
      // The new picture starts 861 units to the right at the same height, so it enters from the
      // side opposite to where the old one left.
      layer.panned->SetLocalPosition({0.7f * 1230.f, layer.panned->localPosition().y});
      engine::Tweens::Scale(*layer.panned, 1.f, 1.f);
      engine::Tweens::LocalMoveX(*layer.panned, 0.f, 1.f);
    }
    co_await engine::WaitForSeconds(1.f);
  } else {
    SwitchToGame(false);
  }
  ShowNames(data);
  co_await AwaitTap();
  AdsService::ShowBannerAd(AdsPlacement::SinglePlayerBanner);
  SwitchToGame(true);
  co_await engine::WaitForSeconds(0.1f);
  HideButtons();
  MenuDisplayUtility::ShowAll();
  ShowScreens(true);
  if (layer.panned) {
    // Sets the resting scale and x position outright, so the level does not depend on where the
    // tweens ended.
    layer.panned->SetLocalScale({1.f, 1.f});
    layer.panned->SetLocalPosition({0.f, layer.panned->localPosition().y});
  }
}

engine::Routine SplashView::CountrySequence(const BackgroundImage& data, const Location& from, bool& played) {
  WorldMap* map = Map();
  UINavigation* navigation = Navigation();
  if (!map || !navigation) co_return;
  // Set only after both lookups succeed. From here on the caller will not play the location
  // sequence as well.
  played = true;
  engine::Ref<WorldMap> mapRef(map);
  // A country without its region item on the map skips the flight; the map still opens and closes.
  const bool ready = map->Setup(from.CountryName, data.Location->CountryName);
  if (map->t && map->t->Text) map->t->Text->SetText(data.LocationName);
  if (map->f && map->f->Text && from.Country) {
    try {
      map->f->Text->SetText(WorldTourData::GetCountryName(from.Country));
    } catch (const std::exception&) {
    }
  }
  navigation->OpenPopup<WorldMap>();
  co_await engine::WaitForSeconds(1.f);
  // The gameplay screen asked for its banner after the map had hidden it.
  AdsService::HideBanners();
  // Started on the map and not awaited, so the picture, names and screens change while the flight
  // runs. The wait of kMapFlightSeconds below gives it time before the map is closed.
  if (ready && mapRef) mapRef->StartRoutine(mapRef->MoveRoutine());
  FlashText::DestroyAll();
  MenuDisplayUtility::HideAll();
  ShowScreens(false);
  // Switched while the map is still open, so the new picture is in place when it closes.
  SwitchToGame(false);
  if (ready) co_await engine::WaitForSeconds(kMapFlightSeconds);
  if (mapRef) mapRef->Close();
  // The map asks for the banner as it closes; it waits until the player leaves the names.
  AdsService::HideBanners();
  co_await engine::WaitForSeconds(1.f);
  ShowNames(data);
  co_await AwaitTap();
  AdsService::ShowBannerAd(AdsPlacement::SinglePlayerBanner);
  HideButtons();
  MenuDisplayUtility::ShowAll();
  ShowScreens(true);
}

void SplashView::ShowScreens(bool on) {
  // The names leave with the sequence: the level is played over the layer they lie on.
  if (on)
    for (FlashText* flash : engine::FindObjectsOfType<FlashText>()) flash->FadeOut();
  if (engine::CanvasGroup* screens = TheLayer().screens.Get()) engine::Tweens::Fade(*screens, on ? 1.f : 0.f, 0.3f);
}

void SplashView::ShowNames(const BackgroundImage& data) {
  Layer& layer = TheLayer();
  if (!layer.flashTextTemplate || !layer.flashParent) return;
  // Each name is its own clone of the template, put at its anchor's position. A missing anchor
  // drops that name alone.
  auto place = [&](const engine::Ref<engine::RectTransform>& anchor, const std::string& value) {
    if (!anchor) return;
    FlashText* flash = engine::Instantiate(*layer.flashTextTemplate, layer.flashParent.Get());
    flash->gameObject().SetActive(true);
    flash->transform().SetPosition(anchor->position());
    flash->FadeIn(value);
  };
  place(layer.titlePosition, data.LocationName);
  place(layer.textPosition, data.LocationExplanation);
}

// Both time limits count from shownAt, so they do not add up. Without a tap the routine ends
// kEndAfterSeconds after the start. One tap ends both waits, because skip stays set when the
// second one checks it. The time limit matters, as level set-up waits for this routine.
engine::Routine SplashView::AwaitTap() {
  Layer& layer = TheLayer();
  const float shownAt = engine::Time::time();
  // Taps made during the pan do not count.
  layer.skip = false;
  SetShown(layer.buttonSplash, true);
  co_await engine::WaitUntil(
      [&layer, shownAt] { return layer.skip || engine::Time::time() - shownAt >= kPlayButtonAfterSeconds; });
  SetShown(layer.buttonPlay, true);
  if (layer.buttonPlayCanvas) engine::Tweens::Fade(*layer.buttonPlayCanvas, 1.f, 0.5f);
  co_await engine::WaitUntil([&layer, shownAt] { return layer.skip || engine::Time::time() - shownAt >= kEndAfterSeconds; });
}

void SplashView::SwitchToMain() {
  try {
    Show(MainMenuBackgroundImagesService::GetCurrent());
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "SplashView.SwitchToMain");
  }
}

// The flag is ignored, so true and false act alike. A failed lookup is logged and the current
// picture stays.
void SplashView::SwitchToGame(bool /*immediate*/) {
  try {
    Show(AppBackground::GetForSinglePlayerLevel(0));
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "SplashView.SwitchToGame");
  }
}

void SplashView::SwitchTo(const std::shared_ptr<Location>& location, bool /*immediate*/) {
  if (!location) return;
  try {
    Show(AppBackground::Get(location));
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "SplashView.SwitchTo");
  }
}

// Points into the layer, so the next Show changes the record behind it and a process reset empties
// it. Copy what must last longer.
const BackgroundImage* SplashView::Shown() {
  const auto& shown = TheLayer().shown;
  return shown ? &*shown : nullptr;
}

void SplashView::Shade() {
  if (engine::Shape* shade = TheLayer().shade.Get()) engine::Tweens::Fade(*shade, 0.5f, 0.5f);
}

void SplashView::Unshade() {
  if (engine::Shape* shade = TheLayer().shade.Get()) engine::Tweens::Fade(*shade, 0.f, 0.5f);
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
    // Without a texture the picture is switched off, which leaves the gradient beneath it visible.
    picture->gameObject().SetActive(static_cast<bool>(image.ImageTexture));
  }
  // Moved last, because the textures above are still read from image.
  layer.shown = std::move(image);
}
