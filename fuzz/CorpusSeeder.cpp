// Seeds the fuzz targets' corpus folders from the built content, so fuzzing starts from the shapes
// the game really reads: level records of the built-in packs, their text form, slot levels, the
// remote seed's level-set offers, configuration sheets and node files, the strings documents and
// the pictures of the file store.
//
//   lorvane-fuzz-corpus RESOURCES OUT     (RESOURCES: the build's resources folder)
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/content/LevelLoader.h"
#include "platform/core/FileUtil.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr std::size_t kMaxSeedBytes = 64 * 1024;  // larger inputs only slow a short run down

// Seeds written so far; main reports the number and fails when it is zero.
int written = 0;

void Write(const fs::path& folder, const std::string& name, std::string_view bytes) {
  // A seed of exactly 65536 bytes is kept. A larger one is dropped without a message and is not
  // counted.
  if (bytes.size() > kMaxSeedBytes) return;
  platform::files::WriteFileAtomically(folder / name, bytes);
  ++written;
}

std::string Bytes(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Copies the first files by sorted path, since directory iteration has no fixed order and the
// choice would otherwise differ between machines. A folder that can't be opened yields no entries,
// because the error goes into the code and not into an exception.
void CopyFiles(const fs::path& from, const fs::path& to, std::size_t count) {
  std::error_code error;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(from, error))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (std::size_t i = 0; i < files.size() && i < count; ++i) {
    // An unreadable file is skipped but still uses up one of the count places.
    if (auto bytes = platform::files::ReadFile(files[i])) Write(to, files[i].filename().string(), *bytes);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: lorvane-fuzz-corpus RESOURCES OUT\n";
    return 2;
  }
  const fs::path resources = argv[1];
  const fs::path out = argv[2];
  engine::Log::SetEcho(false);
  engine::Resources::SetRoot(resources);

  for (Language language : {Language::EN, Language::DE, Language::RU, Language::JPH}) {
    const std::string name(EnumName(language));
    // Takes levels 1, 4, 7 and so on to 40, which makes 14 for each language.
    for (int n = 1; n <= 40; n += 3) {
      // A level that can't be loaded is reported and left out, and the loop goes on with the next.
      try {
        const Level level = LevelLoader::LoadLevel(language, n);
        // level_codec_fuzz takes its language from the first byte, so the record is prefixed with
        // the enum's number.
        std::string record(1, static_cast<char>(static_cast<int>(language)));
        record += Bytes(level.ByteArray);
        Write(out / "level_codec_fuzz", name + "-" + std::to_string(n), record);
        // No language byte here: level_text_fuzz sets the language itself.
        Write(out / "level_text_fuzz", name + "-" + std::to_string(n),
              "base64encoded|" + engine::Base64::Encode(level.ByteArray));
      } catch (const std::exception& e) {
        std::cerr << "level " << n << " of " << name << " left out: " << e.what() << '\n';
      }
    }
    CopyFiles(resources / "LevelData" / name, out / "slot_level_fuzz", 15);
    if (auto strings = platform::files::ReadFile(resources / "LanguageData" / name / "strings.bytes"))
      Write(out / "text_table_fuzz", name, *strings);
  }
  CopyFiles(resources / "RemoteSeed" / "files" / "BackgroundThumbs", out / "image_header_fuzz", 6);

  if (auto text = platform::files::ReadFile(resources / "RemoteSeed" / "database.json")) {
    // With exceptions turned off, malformed text gives a discarded value. That is not an object,
    // so the block below is skipped and the seeds already written remain.
    const json tree = json::parse(*text, nullptr, false);
    if (tree.is_object()) {
      if (tree.contains("levelSet"))
        for (const auto& [language, sets] : tree["levelSet"].items())
          if (sets.contains("meta")) Write(out / "levelset_meta_fuzz", language, sets["meta"].dump());
      if (tree.contains("config")) {
        // Each sheet is a seed of its own for the sheet reader, while the whole node serves the
        // database target.
        for (const auto& [sheet, values] : tree["config"].items()) Write(out / "config_sheet_fuzz", sheet, values.dump());
        Write(out / "database_file_fuzz", "config", tree["config"].dump());
      }
      // The "challenges-" prefix keeps these names apart from the "config" seed in the same
      // folder.
      if (tree.contains("challengeLevels2"))
        for (const auto& [language, node] : tree["challengeLevels2"].items())
          Write(out / "database_file_fuzz", "challenges-" + language, node.dump());
    }
  }
  std::cout << "fuzz corpus: " << written << " seeds in " << out.string() << '\n';
  // An empty corpus counts as failure (1), distinct from wrong arguments (2).
  return written > 0 ? 0 : 1;
}
