/*
 * Builds the game's content for the chosen languages and writes it under the output folder. Worker
 * threads take the word sources from a common list, and each source goes through its own
 * LanguageBuild, which makes the word list, indexes it, builds the levels and mini game words from
 * that index and adds the grammar questions. An exception marks the result as failed but lets the
 * other languages go on. The workers share the result under one mutex; once they have joined, the
 * level curves are printed and the input paths sorted and made unique.
 */
#include "tools/content/ContentBuild.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/core/ResourcePack.h"
#include "game/content/LevelCodec.h"
#include "tools/content/Alphabet.h"
#include "tools/content/ContentChecker.h"
#include "tools/content/CrosswordBuilder.h"
#include "tools/content/GrammarBuilder.h"
#include "tools/content/LevelCurve.h"
#include "tools/content/Rng.h"
#include "tools/content/SlotLevelBuilder.h"
#include "tools/content/WordIndex.h"
#include "tools/content/WordListBuilder.h"
#include "tools/content/WordSource.h"

namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& path, const void* data, std::size_t size) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  // A file that could not be opened is caught here too, because writing to it leaves the stream in
  // a failed state.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}
void WriteFile(const fs::path& path, const std::string& text) { WriteFile(path, text.data(), text.size()); }

// What one language's build hands back to its worker: the summary line to print, the files it read
// from and the curve for the final table.
struct LanguageReport {
  std::string line;
  std::vector<fs::path> inputs;
  std::vector<LevelShape> curve;  // the shapes of the slot levels, level 1 first
};

class LanguageBuild {
 public:
  LanguageBuild(const ContentBuildOptions& options, const WordSource& source)
      : options_(options), source_(source), alphabet_(source.language), name_(EnumName(source.language)) {}

  // Runs the steps in order, each writing its own output. A step that throws leaves the files of
  // the earlier steps in place.
  LanguageReport Run() {
    const auto start = std::chrono::steady_clock::now();
    LanguageReport report;
    WordList list = WordListBuilder(source_, alphabet_, options_.assets, options_.npm).Build();
    report.inputs = list.inputs;
    if (list.words.empty()) throw std::runtime_error("the word list is empty");
    WriteWordList(list.words);
    // The counts are taken now because the words are moved into the index just below.
    const std::size_t wordCount = list.words.size();
    const std::size_t commonCount = list.common.size();
    const WordIndex index(std::move(list.words), list.common);

    const double boardRepeat = BuildPack(index);
    const double rootRepeat = BuildSlotLevels(index, report.curve);
    const auto [five, six] = BuildMiniLevels(index);
    // Brazilian Portuguese asks the Portuguese questions (written without the forms that differ).
    const std::string grammarName = source_.language == Language::BR ? "PT" : name_;
    const fs::path grammarFile = options_.assets / "grammar" / (grammarName + ".tsv");
    // Recorded before the file is read, so a missing question file is listed among the inputs as
    // well.
    report.inputs.push_back(grammarFile);
    const std::size_t questions = BuildQuestions(grammarFile);

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    char buffer[256];
    std::snprintf(buffer, sizeof buffer,
                  "content: %-3s %8zu words (%zu common), %d pack levels (a board word serves %.2f levels), %d slot "
                  "levels (a root word serves %.2f), mini %zu+%zu, %zu questions (%.1f s)",
                  name_.c_str(), wordCount, commonCount, options_.packLevels, boardRepeat, options_.slotLevels, rootRepeat,
                  five, six, questions, seconds);
    report.line = buffer;
    return report;
  }

 private:
  void WriteWordList(const std::vector<Code>& words) {
    std::string text;
    for (const auto& w : words) {
      text += alphabet_.Utf8(w);
      text += '\n';
    }
    WriteFile(options_.out / "AllWordsData" / (name_ + ".txt"), text);
  }

  // How often a word comes back: the words of all levels counted each time, over the distinct ones.
  static double Repeat(const std::vector<std::string>& uses) {
    // Works on a sorted copy, since unique only drops neighbouring duplicates. The uses {a, b, a}
    // give 3 / 2 = 1.5; no uses give 0.
    std::vector<std::string> distinct = uses;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    return distinct.empty() ? 0.0 : static_cast<double>(uses.size()) / static_cast<double>(distinct.size());
  }

  // Returns how often a placed word comes back.
  double BuildPack(const WordIndex& index) {
    CrosswordSettings settings;
    if (source_.kind == WordSourceKind::Mecab) settings.minWordLength = 2;  // kana words are short
    const CrosswordBuilder builder(alphabet_, index, settings);
    std::vector<std::uint8_t> blob;
    std::vector<std::uint8_t> offsets;
    std::vector<std::string> placed;
    for (int n = 1; n <= options_.packLevels; ++n) {
      const Level level = builder.Build(n);
      for (const Word& w : level.words)
        if (w.IsPlaced()) placed.push_back(w.Value);
      const auto bytes = LevelCodec::EncodeV2(level);
      // The check gets the encoded bytes and not the level, so it covers what is really written.
      const std::string problem = ContentChecker::CheckPackLevel(bytes, alphabet_, index);
      if (!problem.empty()) throw std::runtime_error("pack level " + std::to_string(n) + ": " + problem);
      // The level's start is the blob's size before its bytes are added. It is stored as four
      // bytes, lowest first: 300 becomes 44, 1, 0, 0. Level n's offset thus lies at byte 4 * (n -
      // 1) of the offsets file.
      const auto at = static_cast<std::uint32_t>(blob.size());
      for (int b = 0; b < 4; ++b) offsets.push_back(static_cast<std::uint8_t>(at >> (8 * b)));
      blob.insert(blob.end(), bytes.begin(), bytes.end());
    }
    const fs::path dir = options_.out / "LanguageData" / name_;
    WriteFile(dir / (name_ + ".bytes"), blob.data(), blob.size());
    WriteFile(dir / (name_ + "_offsets.bytes"), offsets.data(), offsets.size());
    return Repeat(placed);
  }

  // One pack per language ("LevelData/EN.pack", read as "LevelData/EN/{n}"): thousands of loose
  // files cost a file-system lookup each and far more disk than their bytes.
  // Returns how often a root word comes back; curve gets the levels' shapes, checked against the
  // level curve.
  double BuildSlotLevels(const WordIndex& index, std::vector<LevelShape>& curve) {
    const SlotLevelBuilder builder(alphabet_, index);
    std::vector<engine::ResourcePack::File> files;
    std::vector<std::string> roots;
    // One history goes through the builds of all levels, so they have to be built one after
    // another, from level 1 up.
    SlotHistory history;
    for (int n = 1; n <= options_.slotLevels; ++n) {
      const SlotLevel level = builder.Build(n, &history);
      for (const auto& r : level.rootWords) roots.push_back(r);
      curve.push_back(level.Shape());
      const std::string json = builder.ToJson(level);
      files.push_back({std::to_string(n) + ".json", std::vector<std::uint8_t>(json.begin(), json.end())});
    }
    // Checked before anything is written, so a bad curve leaves an existing pack as it was.
    if (const std::string problem = LevelCurve::Check(curve); !problem.empty()) throw std::runtime_error(problem);
    const fs::path pack = options_.out / "LevelData" / (name_ + std::string(engine::ResourcePack::kExtension));
    engine::ResourcePack::Write(pack, files);
    // Loose levels of an earlier build would hide the pack's.
    fs::remove_all(options_.out / "LevelData" / name_);
    // The check works on the pack on disk, so it can only come after the write. A pack that fails
    // is removed again, so that no later step picks it up.
    const std::string problem = ContentChecker::CheckSlotPack(pack, options_.slotLevels, alphabet_, index);
    if (!problem.empty()) {
      fs::remove(pack);
      throw std::runtime_error(problem);
    }
    return Repeat(roots);
  }

  std::pair<std::size_t, std::size_t> BuildMiniLevels(const WordIndex& index) {
    // The seed is made from fixed text and the language's name, with nothing from the clock or the
    // thread, so the order of the workers does not change the choice.
    Rng rng(Rng::Seed("mini/" + name_, 0));
    std::string text;
    std::size_t counts[2] = {0, 0};
    for (std::size_t length : {5u, 6u}) {
      std::vector<int> words = index.OfLength(length);
      if (words.size() < ContentBuild::kMiniWordsPerLength)
        throw std::runtime_error("only " + std::to_string(words.size()) + " words of " + std::to_string(length) +
                                 " letters for the mini game");
      // Shuffled before the cut, so the kept words come from the whole list and not just from its
      // front. The words are indices into the index's word table.
      rng.Shuffle(words);
      // The minimum makes this a cut only: a shorter list keeps its size and is not padded with
      // zeros, which would be valid indices.
      words.resize(std::min(words.size(), ContentBuild::kMiniWordsKept));
      // Length 5 goes to slot 0 and length 6 to slot 1, the order in which the pair is returned.
      counts[length - 5] = words.size();
      for (int w : words) {
        text += alphabet_.Utf8(index.Words()[w]);
        text += '\n';
      }
    }
    WriteFile(options_.out / "MiniLevels" / (name_ + ".txt"), text);
    return {counts[0], counts[1]};
  }

  // English must have its questions and enough of them. Another language without questions gets a
  // count of 0 and no questions.json, and its build goes on.
  std::size_t BuildQuestions(const fs::path& file) {
    const auto questions = GrammarBuilder::Build(source_.language, file);
    if (!questions) {
      if (source_.language == Language::EN) throw std::runtime_error("the English grammar questions are missing");
      return 0;
    }
    if (source_.language == Language::EN && questions->count < ContentBuild::kMinEnglishQuestions)
      throw std::runtime_error("only " + std::to_string(questions->count) + " English grammar questions");
    WriteFile(options_.out / "LanguageData" / name_ / "questions.json", questions->json);
    return questions->count;
  }

  // References, not copies: the options and the source must outlive this object.
  const ContentBuildOptions& options_;
  const WordSource& source_;
  Alphabet alphabet_;
  std::string name_;
};

// Asset and npm kinds are relative to their own folders; a path of another kind is used as it
// stands.
fs::path PathOf(WordSourceKind kind, const std::string& path, const ContentBuildOptions& options) {
  return IsAssetKind(kind) ? options.assets / path : IsNpmKind(kind) ? options.npm / path : fs::path(path);
}

// A rough weight, used only to order the work. A file whose size cannot be read adds nothing here
// and raises no error.
std::uintmax_t SourceSize(const WordSource& s, const ContentBuildOptions& options) {
  std::uintmax_t total = 0;
  auto add = [&](WordSourceKind kind, const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(PathOf(kind, path, options), ec);
    // A compressed trie holds many times its size in words.
    if (!ec) total += kind == WordSourceKind::CspellTrie ? 8 * size : size;
  };
  for (const auto& p : s.paths) add(s.kind, p);
  for (const auto& f : s.extra) add(f.kind, f.path);
  return total;
}

}  // namespace

// An empty language list selects every source, and a job count of 0 means as many workers as the
// hardware reports.
ContentBuildResult ContentBuild::Run(const ContentBuildOptions& options) {
  std::vector<const WordSource*> todo;
  for (const auto& s : WordSources())
    if (options.languages.empty() ||
        std::find(options.languages.begin(), options.languages.end(), s.language) != options.languages.end())
      todo.push_back(&s);
  // The biggest sources first, so the slowest languages do not start last.
  std::stable_sort(todo.begin(), todo.end(), [&](const WordSource* a, const WordSource* b) {
    return SourceSize(*a, options) > SourceSize(*b, options);
  });

  ContentBuildResult result;
  // One place per source, made before the threads start, so the vector does not grow while they
  // run.
  std::vector<std::pair<std::string, std::vector<LevelShape>>> curves(todo.size());
  std::mutex mutex;
  std::atomic<std::size_t> next{0};
  // hardware_concurrency may return 0 when the number is unknown; the outer maximum still gives
  // one worker.
  const unsigned jobs = std::max(1u, options.jobs ? options.jobs : std::thread::hardware_concurrency());
  auto worker = [&] {
    // The atomic increment hands each index to exactly one worker, and a worker leaves when the
    // indices run out.
    for (std::size_t i = next++; i < todo.size(); i = next++) {
      const WordSource& source = *todo[i];
      try {
        LanguageReport report = LanguageBuild(options, source).Run();
        // Locked only after the build has finished, so the languages are built in parallel and
        // just the reporting waits.
        std::lock_guard lock(mutex);
        std::printf("%s\n", report.line.c_str());
        std::fflush(stdout);
        result.inputs.insert(result.inputs.end(), report.inputs.begin(), report.inputs.end());
        // Stored by the source's index, whatever order the languages finish in. A failed language
        // leaves its place empty, and empty curves are dropped before the table.
        curves[i] = {std::string(EnumName(source.language)), std::move(report.curve)};
      } catch (const std::exception& e) {
        std::lock_guard lock(mutex);
        std::fprintf(stderr, "content: %s FAILED: %s\n", std::string(EnumName(source.language)).c_str(), e.what());
        result.ok = false;
        // The report is lost with the exception, so the inputs are listed from the source's own
        // tables instead.
        for (const auto& p : source.paths) result.inputs.push_back(PathOf(source.kind, p, options));
        for (const auto& f : source.extra) result.inputs.push_back(PathOf(f.kind, f.path, options));
        for (const auto& f : source.common) result.inputs.push_back(PathOf(f.kind, f.path, options));
      }
    }
  };
  std::vector<std::thread> threads;
  // No more threads than languages; with nothing to do, none is started.
  for (unsigned t = 0; t < std::min<std::size_t>(jobs, todo.size()); ++t) threads.emplace_back(worker);
  for (auto& t : threads) t.join();
  // The slot levels' curve, languages in enum order.
  std::erase_if(curves, [](const auto& c) { return c.second.empty(); });
  std::sort(curves.begin(), curves.end(), [](const auto& a, const auto& b) {
    // The names were made by EnumName, and the sort relies on ParseLanguage reading them back,
    // since the result is used without a test.
    return static_cast<int>(*ParseLanguage(a.first)) < static_cast<int>(*ParseLanguage(b.first));
  });
  if (!curves.empty()) std::printf("content: the slot levels' curve (wheel letters, mean words a level)\n%s", LevelCurve::Table(curves).c_str());
  // Languages can share an input, as Portuguese and Brazilian Portuguese share the question file.
  // Sorting brings equal paths together for unique and makes the list independent of which worker
  // finished first.
  std::sort(result.inputs.begin(), result.inputs.end());
  result.inputs.erase(std::unique(result.inputs.begin(), result.inputs.end()), result.inputs.end());
  return result;
}
