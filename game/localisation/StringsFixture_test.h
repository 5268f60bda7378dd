/*
 * Points the global resource root at a fresh temporary directory for the fixture's lifetime, then
 * restores the old root and deletes the directory. Write builds a well-formed document and hands
 * it to WriteRaw, which stores any bytes as they are, so damaged documents can be made too.
 */
#pragma once
// Strings documents made in a temporary resource root for the text tests: a language's texts are the
// given ones by id, every other id "<LANG>:<value>".
#include <flatbuffers/flexbuffers.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>

#include "engine/core/Resources.h"
#include "game/core/Language.h"
#include "game/localisation/TextNames.h"

class StringsFixture {
 public:
  StringsFixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lorvane-strings-XXXXXX").string();
    // mkdtemp overwrites the six X in place to get a unique name, so it needs a writable buffer.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    previous_ = engine::Resources::Root();
    engine::Resources::SetRoot(root_);
  }
  ~StringsFixture() {
    engine::Resources::SetRoot(previous_);
    // With an error code remove_all reports a failed deletion without throwing, which a destructor
    // must not do.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  // A copy would delete the same directory and reset the root a second time.
  StringsFixture(const StringsFixture&) = delete;
  StringsFixture& operator=(const StringsFixture&) = delete;

  // A smaller `count` gives a document that is too short: with 3, ids 0 to 2 exist and a lookup of
  // 3 throws.
  void Write(Language language, const std::map<TextNames, std::string>& texts, int count = kTextNamesCount) {
    flexbuffers::Builder fbb;
    fbb.Vector([&] {
      for (int i = 0; i < count; ++i) {
        const auto it = texts.find(static_cast<TextNames>(i));
        fbb.String(it != texts.end() ? it->second : std::string(EnumName(language)) + ":" + std::to_string(i));
      }
    });
    fbb.Finish();
    WriteRaw(language, fbb.GetBuffer());
  }
  void WriteRaw(Language language, const std::vector<std::uint8_t>& bytes) {
    const auto dir = root_ / "LanguageData" / std::string(EnumName(language));
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so the file is flushed and closed when the statement ends.
    std::ofstream(dir / "strings.bytes", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::filesystem::path root_;
  std::filesystem::path previous_;
};
