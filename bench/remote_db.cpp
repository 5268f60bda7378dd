// The embedded remote database: one read of a node with 2,000 children (through the whole client
// path: rules, reload check, snapshot, ordered children) and small writes, each persisted
// atomically. Delay 0, so the figures are the database's own cost per operation.
#include "platform/database/DatabaseReference.h"
#include "platform/database/EmbeddedDatabase.h"
#include "platform/testing/TempFolder.h"

#include <benchmark/benchmark.h>

namespace {

std::shared_ptr<platform::EmbeddedDatabase> MakeDatabase(const platform::testing::TempFolder& folder) {
  platform::EmbeddedDatabase::Options options;
  options.server = std::make_shared<platform::TreeServer>(folder / "server", folder / "seed");
  options.currentUid = [] { return std::string("bench-user"); };
  options.timing = {0, 30};
  return platform::EmbeddedDatabase::Create(std::move(options));
}

void BM_ReadOnce2000Children(benchmark::State& state) {
  platform::testing::TempFolder folder;
  auto db = MakeDatabase(folder);
  nlohmann::json board = nlohmann::json::object();
  for (int i = 0; i < 2000; ++i) {
    board[std::to_string(i)] = {{"UserName", "player" + std::to_string(i)}, {"Points", i * 7 % 1000}, {"Order", i}};
  }
  auto node = db->GetReference("allLeaderboardsBench/EN/board/topPlayers");
  node.SetValueAsync(board).Wait();
  for (auto _ : state) {
    auto read = node.GetValueAsync();
    read.Wait();
    auto snapshot = read.Result();
    auto children = snapshot.Children();
    benchmark::DoNotOptimize(children.size());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadOnce2000Children)->Unit(benchmark::kMillisecond);

void BM_SmallWrites(benchmark::State& state) {
  platform::testing::TempFolder folder;
  auto db = MakeDatabase(folder);
  auto pings = db->GetReference("pings");
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      pings.Child("user" + std::to_string(i % 50)).SetValueAsync(platform::RemoteDatabase::ServerTimestamp()).Wait();
    }
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_SmallWrites)->Unit(benchmark::kMillisecond);

}  // namespace
