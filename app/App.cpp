#include "app/App.h"

#include "app/AutomationDriver.h"
#include "app/SceneRegistry.h"
#include "engine/audio/Audio.h"
#include "engine/input/SdlInput.h"
#include "engine/render/RenderContext.h"
#include "engine/render/WindowRenderer.h"
#include "engine/ui/ScreenCapture.h"
#include "engine/ui/UiSystem.h"

#include "engine/core/Application.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "platform/Services.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SqlitePreferenceStore.h"
#include "engine/core/Time.h"
#include "engine/core/TimeSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/Common.h"
#include "game/core/WorkerThreads.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <thread>

namespace lorvane {

namespace {
constexpr std::uint32_t kHeadlessSeed = 20251;
}  // namespace

App::App(AppOptions options) : options_(options) {}

// The player's preferences live in the persistent data folder. An unreadable store is moved aside and
// a new one started (the store logs it); the crash reporter hears of it once the services are up.
void App::OpenPreferences() {
  const auto file = std::filesystem::path(engine::Application::persistentDataPath()) / "preferences.sqlite";
  try {
    auto store = std::make_unique<engine::SqlitePreferenceStore>(file);
    if (const auto& aside = store->movedAside()) {
      preferencesRecovery_ = "The preferences in " + file.string() + " could not be read (" + aside->reason +
                             "); they were moved to " + aside->file.string() + " and a new store was started";
    }
    engine::SetPreferences(std::move(store));
  } catch (const std::exception& e) {
    engine::Log::Error("The preferences in {} cannot be opened: {}", file.string(), e.what());
  }
}

void App::ReportPreferencesRecovery() {
  if (preferencesRecovery_.empty()) return;
  if (auto services = platform::Services::Current()) {
    services->Crashes().RecordNonFatal("PreferenceStore", preferencesRecovery_);
  }
  preferencesRecovery_.clear();
}

// A data folder from the command line replaces the platform's default (QA runs on fresh folders).
void App::ConfigureFolders() {
  if (options_.dataDir.empty()) return;
  engine::ApplicationConfig config;
  config.persistentDataPath = options_.dataDir;
  engine::Application::Configure(config);
}

// The remote services run embedded: the device's side in the data folder, the server's in the server
// folder, seeded on its first run from the content build's seed.
void App::StartServices() {
  try {
    platform::ServicesOptions services;
    services.dataDir = engine::Application::persistentDataPath();
    if (!options_.serverDir.empty()) services.serverDir = options_.serverDir;
    services.defaultSeedDir = platform::PlatformSettings::DefaultSeedDir(engine::Resources::Root());
    auto started = std::make_shared<platform::Services>(std::move(services));
    // Interactive sign-ins show the sandbox's account sheet, so the player chooses as on a phone.
    for (auto* sheet : {&started->GoogleSandbox().Sheet(), &started->AppleSandbox().Sheet(), &started->SocialSandbox().Sheet()})
      sheet->Set(platform::SignInSheet::Presenter());
    if (options_.openNotification >= 0 &&
        !started->NotificationsSandbox().OpenThrough(options_.openNotification > 0
                                                         ? std::optional<int>(options_.openNotification)
                                                         : std::nullopt)) {
      engine::Log::Warning("No scheduled reminder to open the game through");
    }
    platform::Services::SetCurrent(std::move(started));
  } catch (const std::exception& e) {
    engine::Log::Error("The platform services cannot start: {}", e.what());
  }
}

bool App::KeepRunning(int frame) const {
  return (options_.frames == 0 || frame < options_.frames) && !engine::Application::isQuitRequested();
}

int App::Run() {
  engine::MarkMainThread();
  // A headless run keeps one manual clock from its first step: the services start on it (the embedded
  // server stamps its writes and fills the boards of the current week and month by it) and the scene
  // is built on it, so the game and its server agree on the date from the first frame.
  std::shared_ptr<engine::ManualTimeSource> clock;
  if (options_.headless) {
    clock = std::make_shared<engine::ManualTimeSource>();
    engine::SetTimeSource(clock);
    // And fixed seeds for the game's main-thread chance (wheel orders, challenge levels, prizes) and
    // the engine's (particles), so a script meets the same game every run.
    Common::Random().Seed(kHeadlessSeed);
    engine::Random::Seed(kHeadlessSeed);
  }
  ConfigureFolders();
  OpenPreferences();
  StartServices();
  ReportPreferencesRecovery();
  engine::Scene scene("Main");
  engine::Scene::SetCurrent(&scene);
  engine::Engine engine;
  engine::UiSystem::Install(engine);
  SceneRegistry::RegisterBuiltIns();

  // Headless runs draw no frame while they play: a screenshot draws the scene as it stands into a
  // software surface of its own (ScreenCapture), so the picture is the same and the frames are free.
  engine::WindowRenderer* window = nullptr;
  if (options_.headless) {
    // Frames run far faster than real time: worker threads look for jobs often, so the frames that
    // wait for due background work (BackgroundWork) do not wait on an idle thread's nap.
    WorkerThreads::SetIdlePollInterval(std::chrono::milliseconds(1));
  } else {
    auto w = std::make_unique<engine::WindowRenderer>("Lorvane", 540, 960);
    if (w->ok()) {
      window = w.get();
      engine::RenderContext::SetRenderer(std::move(w));
      // Sound only with a window; without a sound device the silent backend stays, quietly.
      engine::Audio::UseDevice();
    } else {
      engine::Log::Error("No window could be opened; running without one");
    }
  }

  const std::string sceneName = options_.scene.empty() ? SceneRegistry::defaultName() : options_.scene;
  if (!SceneRegistry::Build(sceneName)) {
    std::cerr << "unknown scene \"" << sceneName << "\"\n";
    return 2;
  }

  int code = 0;
  if (options_.headless && !options_.script.empty()) {
    code = RunScript(engine, *clock);
  } else if (options_.headless) {
    RunHeadless(engine, *clock);
    if (!options_.screenshot.empty()) {
      auto frame = engine::ScreenCapture::CaptureScreenshotAsTexture();
      if (!frame || !frame->EncodeToPNG(options_.screenshot)) code = 1;
    }
  } else {
    RunRealtime(engine, [window] {
      return !window || engine::SdlInput::Pump(window->window(), window->width(), window->height());
    });
  }
  engine::Log::Info("Ran {} frames", engine.frames());
  engine::Audio::UseSilent();  // closes the sound device while SDL is still up
  engine::RenderContext::SetRenderer(nullptr);
  platform::Services::SetCurrent(nullptr);
  return code;
}

int App::RunScript(engine::Engine& engine, engine::ManualTimeSource& clock) {
  engine::Time::Reset();
  AutomationDriver driver(engine, clock, options_.screenshotDir);
  if (options_.script == "-") return driver.Run(std::cin);
  std::ifstream file(options_.script);
  if (!file) {
    std::cerr << "script not found: " << options_.script << "\n";
    return 2;
  }
  return driver.Run(file);
}

// A manual clock moved by one frame per frame: as fast as the machine allows, the same every run.
void App::RunHeadless(engine::Engine& engine, engine::ManualTimeSource& clock) {
  engine::Time::Reset();
  for (int frame = 0; KeepRunning(frame); ++frame) {
    clock.Advance(1.0 / FrameRate());
    engine::BackgroundWork::WaitIdle();  // as the automation driver does
    engine.Tick();
  }
}

// The real clock, one frame per frame interval of the target frame rate.
void App::RunRealtime(engine::Engine& engine, const std::function<bool()>& pump) {
  engine::Time::Reset();
  auto next = std::chrono::steady_clock::now();
  for (int frame = 0; KeepRunning(frame); ++frame) {
    if (!pump()) break;
    engine.Tick();
    next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / FrameRate()));
    std::this_thread::sleep_until(next);
  }
}

// The target frame rate, or 60 for the platform default (-1) and other non-positive values.
double App::FrameRate() {
  int rate = engine::Application::targetFrameRate();
  return rate > 0 ? rate : 60.0;
}

}  // namespace lorvane
