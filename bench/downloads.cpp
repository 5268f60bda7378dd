// The level server's start-up window: levels 1 to 301 of a level set fetched from the embedded
// database (delay 0) into an empty data folder, one level after another as the worker batch does,
// timed until every file exists. Also the same window when every file is already on the device
// (301 existence checks, no request).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/content/LevelServerHelper.h"
#include "game/core/WorkerJobs.h"
#include "platform/Services.h"
#include "platform/core/FileUtil.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestServices.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

constexpr int kWindow = 301;

// A slot level about the size of the real ones.
json SlotLevel(int n) {
  json slots = json::array();
  for (int i = 0; i < 8; ++i) slots.push_back(json{{"Key", std::to_string(1000 + 10 * i + n % 7)}, {"Length", 4 + i % 3}});
  return json{{"Level", n}, {"Letters", "ABCDEFGH"}, {"Words", json::array({"CAB", "BEAD", "FACED", "HEADS"})}, {"Slots", slots}};
}

class Server {
 public:
  Server() {
    json set = json::object();
    for (int n = 1; n <= 1500; ++n) set[std::to_string(n)] = SlotLevel(n);
    platform::files::WriteFileAtomically(seed / "database.json", json{{"levelSet", {{"EN", {{"classic", set}}}}}}.dump());
    services.emplace(json{{"seedDir", seed.Path().string()}});
    platform::testing::Await((*services)->Auth().SignInAnonymouslyAsync());
    platform::Services::SetCurrent(std::shared_ptr<platform::Services>(std::shared_ptr<platform::Services>(), &**services));
    LevelServerHelper::SetPersistentDataPath(data.Path().string());
    WorkerJobs::Redirect([](std::function<void()> job) { engine::Task<void>::Run(std::move(job)); });
  }
  ~Server() {
    platform::Services::SetCurrent(nullptr);
    WorkerJobs::Redirect(nullptr);
  }
  fs::path Folder() const { return data / "Levels" / "EN" / "classic"; }
  std::size_t Files() const {
    std::size_t count = 0;
    std::error_code ec;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(Folder(), ec)) ++count;
    return count;
  }

  platform::testing::TempFolder seed;
  platform::testing::TempFolder data;
  std::optional<platform::testing::TestServices> services;
};

void BM_StartWindowFromAnEmptyFolder(benchmark::State& state) {
  Server server;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(server.data / "Levels");
    state.ResumeTiming();
    LevelServerHelper::DownloadLevelSet(Language::EN, "classic", 1, kWindow).Wait();
  }
  if (server.Files() != kWindow) state.SkipWithError("the window was not filled");
  state.counters["files"] = static_cast<double>(server.Files());
}
BENCHMARK(BM_StartWindowFromAnEmptyFolder)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartWindowAlreadyOnTheDevice(benchmark::State& state) {
  Server server;
  LevelServerHelper::DownloadLevelSet(Language::EN, "classic", 1, kWindow).Wait();
  for (auto _ : state) LevelServerHelper::DownloadLevelSet(Language::EN, "classic", 1, kWindow).Wait();
  if (server.Files() != kWindow) state.SkipWithError("the window was not filled");
}
BENCHMARK(BM_StartWindowAlreadyOnTheDevice)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
