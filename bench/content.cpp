// The puzzle content: loading a word list into the dictionary (the English list, and about 100,000
// words of the English and Russian lists together), word look-ups, and decoding pack levels.
// Reads the built content at $LORVANE_RESOURCES, else build/resources next to this benchmark.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BuiltResources.h"
#include "engine/core/Resources.h"
#include "game/content/LevelLoader.h"
#include "game/content/WordDictionary.h"

namespace {

bool UseBuiltContent() { return UseBuiltResources("AllWordsData/EN"); }

std::string List(const char* name) { return engine::Resources::LoadText(std::string("AllWordsData/") + name).value_or(""); }

void Load(benchmark::State& state, const std::vector<const char*>& lists) {
  if (!UseBuiltContent()) return state.SkipWithError("no built content");
  std::size_t words = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    // The whole load as the game does it: read the resource, index it.
    std::string text;
    for (const char* name : lists) text += List(name);
    const WordDictionary dictionary(text);
    words = dictionary.Count();
    bytes = dictionary.MemoryBytes();
    benchmark::DoNotOptimize(words);
  }
  state.counters["words"] = static_cast<double>(words);
  state.counters["MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}

void BM_LoadEnglishWordList(benchmark::State& state) { Load(state, {"EN"}); }
BENCHMARK(BM_LoadEnglishWordList)->Unit(benchmark::kMillisecond);

void BM_LoadEnglishAndRussianWordLists(benchmark::State& state) { Load(state, {"EN", "RU"}); }
BENCHMARK(BM_LoadEnglishAndRussianWordLists)->Unit(benchmark::kMillisecond);

void BM_IsWord(benchmark::State& state) {
  if (!UseBuiltContent()) return state.SkipWithError("no built content");
  const std::string text = List("EN");
  const WordDictionary dictionary(text);
  // Every word of the list and as many that are not words, in list order.
  std::vector<std::string> queries;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string word = text.substr(start, end - start);
    if (!word.empty() && word.back() == '\r') word.pop_back();
    queries.push_back(word);
    queries.push_back(word + "Q");
    start = end + 1;
  }
  std::size_t i = 0;
  std::size_t hits = 0;
  for (auto _ : state) {
    hits += dictionary.IsWord(queries[i]);
    if (++i == queries.size()) i = 0;
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IsWord);

void BM_Decode1000PackLevels(benchmark::State& state) {
  if (!UseBuiltContent()) return state.SkipWithError("no built content");
  const int count = LevelLoader::NumberOfLevels(Language::EN);
  std::size_t words = 0;
  for (auto _ : state) {
    for (int n = 1; n <= 1000; ++n) words += LevelLoader::LoadLevel(Language::EN, 1 + (n - 1) % count).words.size();
  }
  benchmark::DoNotOptimize(words);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Decode1000PackLevels)->Unit(benchmark::kMillisecond);

}  // namespace
