// lorvane-content: builds the game's word lists and levels into a resource folder.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "tools/content/ContentBuild.h"
#include "tools/content/StringsBuilder.h"
#include "tools/media/MediaBuild.h"

namespace fs = std::filesystem;

namespace {

std::string Escaped(const fs::path& p) {
  std::string out;
  for (char c : p.string()) {
    if (c == ' ' || c == '#' || c == '\\') out += '\\';
    if (c == '$') out += '$';
    out += c;
  }
  return out;
}

}  // namespace

// The exit code is 0 on success, 1 when a build step fails and 2 for an unknown language. Stamp
// and dependency file are written only on success.
int main(int argc, char** argv) {
  CLI::App app{"Builds the game's word lists, crossword packs, slot levels, mini levels and grammar questions"};
  ContentBuildOptions options;
  std::string assets, out, stamp, depfile, languages, sources, npm;
  app.add_option("--assets", assets, "the assets folder of the source tree")->required();
  app.add_option("--sources", sources, "the source tree whose game/ and app/ show texts (the assets' parent by default)");
  app.add_option("--npm", npm, "the node_modules folder of the pinned word lists (scripts/packages/npm/node_modules of the source tree by default)");
  app.add_option("--out", out, "the resource folder to write into")->required();
  app.add_option("--stamp", stamp, "a file written when everything was built");
  app.add_option("--depfile", depfile, "a dependency file for the build listing every input read");
  app.add_option("--languages", languages, "comma-separated languages (all by default)");
  app.add_option("--jobs,-j", options.jobs, "threads (all cores by default)");
  app.add_option("--pack-levels", options.packLevels, "crossword levels per language")->check(CLI::Range(1, 100000));
  app.add_option("--slot-levels", options.slotLevels, "slot levels per language")->check(CLI::Range(1, 100000));
  // The macro returns from main on a bad option or --help. The strings are filled here, so they
  // can be copied into options only afterwards.
  CLI11_PARSE(app, argc, argv);

  options.assets = assets;
  options.out = out;
  // The path is made absolute first because a bare "assets" has no parent folder to start from.
  options.npm = npm.empty() ? fs::absolute(options.assets).parent_path() / "scripts" / "packages" / "npm" / "node_modules"
                            : fs::path(npm);
  std::stringstream names(languages);
  for (std::string name; std::getline(names, name, ',');) {
    // Empty names are skipped, so "EN,,DE" gives two languages. Without the option the loop does
    // not run and the list stays empty.
    if (name.empty()) continue;
    const auto language = ParseLanguage(name);
    if (!language) {
      std::fprintf(stderr, "lorvane-content: unknown language %s\n", name.c_str());
      return 2;
    }
    options.languages.push_back(*language);
  }

  const auto start = std::chrono::steady_clock::now();
  ContentBuildResult result = ContentBuild::Run(options);
  // The texts are built even when the content build failed, so one run can report the problems of
  // both.
  const StringsBuildResult texts = StringsBuilder::Run(
      options.assets, options.out, sources.empty() ? fs::absolute(options.assets).parent_path() : fs::path(sources));
  result.ok = result.ok && texts.ok;
  // Pictures, sounds and the remote seed, which reuses the levels and questions just built.
  result.ok = result.ok && MediaBuild::Run({options.out, {}, options.jobs});
  result.inputs.insert(result.inputs.end(), texts.inputs.begin(), texts.inputs.end());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!result.ok) {
    std::fprintf(stderr, "lorvane-content: content build failed after %.1f s\n", seconds);
    return 1;
  }
  std::printf("content: done in %.1f s\n", seconds);

  if (!depfile.empty()) {
    std::ofstream d(depfile, std::ios::trunc);
    // The rule's target is the stamp when there is one, otherwise the output folder.
    d << Escaped(stamp.empty() ? fs::path(out) : fs::path(stamp)) << ":";
    // Inputs that are not on disk are left out, since make stops at a prerequisite it can neither
    // find nor build.
    for (const auto& input : result.inputs)
      if (fs::exists(input)) d << " \\\n  " << Escaped(fs::absolute(input));
    d << "\n";
  }
  // A failed run has returned above and leaves an earlier stamp untouched, so the build system
  // still sees the content as out of date.
  if (!stamp.empty()) std::ofstream(stamp, std::ios::trunc) << "built\n";
  return 0;
}
