/*
 * Checks how stored sheets answer lookups, and how sheets get from a test server into memory and
 * the cache files. The table test fills the store directly through UpdateConfig, while the fetch
 * tests start a server from a JSON tree and pump the returned task to its end. Sheets, language
 * and milestone are process-wide, so a test that loops over cases has to reset them between cases.
 * The last test calls the parser alone and needs no fixture.
 */
#include "game/config/RemoteConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/config/ConfigTestFixture.h"
#include "game/config/RemoteConfigRepository.h"
#include "platform/core/FileUtil.h"

namespace {

using json = nlohmann::json;
using RemoteConfigTest = ConfigTestFixture;

// One key, "k", read through all three types from the same sheets. An empty optional means the
// sheet is not stored at all, which differs from a sheet holding an empty text.
struct LayerCase {
  const char* name;
  std::optional<std::string> global;    // the key's text in "Global"
  std::optional<std::string> language;  // the key's text in the running language's sheet
  bool languageChosen;                  // FirstLanguageSelected reached
  std::int32_t asInt;                   // expected with the built-in defaults 9 / 0.25 / "d"
  float asFloat;
  std::string asString;
};

TEST_F(RemoteConfigTest, LayersAnswerByTheHighestSheetThatHoldsTheKey) {
  // In the row with "5" below "x", the lookup returns "x": the number reads give 9 and 0.25 rather
  // than the global 5, and the string read gives "x" itself. The "1.5" row shows the types parting
  // the other way, since it is no integer but a valid float.
  const LayerCase cases[] = {
      {"nothing fetched", {}, {}, false, 9, 0.25f, "d"},
      {"global only", "5", {}, false, 5, 5.0f, "5"},
      {"global only, language chosen", "5", {}, true, 5, 5.0f, "5"},
      {"language sheet ignored before the first choice", "5", "7", false, 5, 5.0f, "5"},
      {"language sheet wins", "5", "7", true, 7, 7.0f, "7"},
      {"language only, not yet chosen", {}, "7", false, 9, 0.25f, "d"},
      {"language only", {}, "7", true, 7, 7.0f, "7"},
      {"winning text that does not convert gives the default", "5", "x", true, 9, 0.25f, "x"},
      {"empty text", "5", "", true, 9, 0.25f, ""},
      {"white space and sign", " -3 ", {}, false, -3, -3.0f, " -3 "},
      {"plus sign", "+4", {}, false, 4, 4.0f, "+4"},
      {"invariant decimal point", "1.5", {}, false, 9, 1.5f, "1.5"},
      {"decimal comma is no number", "1,5", {}, false, 9, 0.25f, "1,5"},
      {"too large for an int", "3000000000", {}, false, 9, 3e9f, "3000000000"},
      {"exponent", "1e3", {}, false, 9, 1000.0f, "1e3"},
      {"not finite", "nan", {}, false, 9, 0.25f, "nan"},
      {"hexadecimal", "0x10", {}, false, 9, 0.25f, "0x10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset empties the stored sheets, and the new preference store starts without the
    // milestone. Without both, a row with languageChosen false could see what the row before it
    // left behind.
    engine::ResetProcessState();
    engine::SetPreferences(std::make_unique<engine::MemoryPreferenceStore>());
    AS::Language = Language::EN;
    if (c.languageChosen) LS::Milestone(Milestone::FirstLanguageSelected);
    if (c.global) RemoteConfig::UpdateConfig("Global", {{"k", *c.global}});
    if (c.language) RemoteConfig::UpdateConfig("EN", {{"k", *c.language}});
    RemoteConfig::UpdateConfig("DE", {{"k", "11"}});  // another language's sheet never answers
    // The type of the default picks the overload: 9 reads an integer, 0.25f a float, and "d" goes
    // through the const char* overload to the string one.
    EXPECT_EQ(RemoteConfig::GetValue("k", 9), c.asInt);
    EXPECT_FLOAT_EQ(RemoteConfig::GetValue("k", 0.25f), c.asFloat);
    EXPECT_EQ(RemoteConfig::GetValue("k", "d"), c.asString);
  }
}

TEST_F(RemoteConfigTest, InitializeFetchesTheSheetsAndWritesTheirCacheFiles) {
  StartServer({{"config",
                {{"global", {{"HintPrice", "150"}, {"Count", 5}, {"Ratio", 1.5}, {"Flag", true}}},
                 {"EN", {{"HintPrice", "175"}}}}}});
  EXPECT_EQ(RemoteConfig::GetValue("HintPrice", 100), 100);  // nothing fetched yet

  EXPECT_TRUE(Pump(RemoteConfig::Initialize()).Result());
  // The server does have an EN sheet, but UpdateLanguageConfig returns before fetching it, so
  // HintPrice reads 150 and not 175.
  EXPECT_EQ(RemoteConfig::Storage().size(), 1u);  // no language chosen: the global sheet only
  EXPECT_EQ(RemoteConfig::GetValue("HintPrice", 100), 150);
  EXPECT_EQ(RemoteConfig::GetValue("Count", 0), 5);
  EXPECT_FLOAT_EQ(RemoteConfig::GetValue("Ratio", 0.0f), 1.5f);
  // The JSON boolean was turned into the text "true" when the sheet was parsed.
  EXPECT_EQ(RemoteConfig::GetValue("Flag", ""), "true");
  // The JSON library keeps object keys sorted, so the file's text is the same on each run and can
  // be compared whole. The numbers and the boolean appear as quoted strings.
  EXPECT_EQ(platform::files::ReadFile(dataFolder() / "Global-config.json"),
            R"({"Count":"5","Flag":"true","HintPrice":"150","Ratio":"1.5"})");

  ChooseLanguage(Language::EN);
  // The second run fetches the global sheet again and now the EN sheet too, whose 175 hides the
  // global 150.
  EXPECT_TRUE(Pump(RemoteConfig::Initialize()).Result());
  EXPECT_EQ(RemoteConfig::GetValue("HintPrice", 100), 175);
  EXPECT_EQ(platform::files::ReadFile(dataFolder() / "EN-config.json"), R"({"HintPrice":"175"})");

  // Only the two cache files: the temporary names they were written under are gone.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder())) {
    files += entry.path().filename().string().ends_with("-config.json");
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  }
  EXPECT_EQ(files, 2);

  // Deleting the cache files changes nothing: nothing reads them back.
  std::filesystem::remove(dataFolder() / "EN-config.json");
  EXPECT_EQ(RemoteConfig::GetValue("HintPrice", 100), 175);
}

TEST_F(RemoteConfigTest, AnAbsentGlobalNodeIsAnEmptySheet) {
  // The tree has no "config" node, so the read finds no JSON. That counts as success: an empty
  // sheet is stored and written as an empty object.
  StartServer({{"levelSet", {{"EN", "x"}}}});
  EXPECT_TRUE(Pump(RemoteConfig::Initialize()).Result());
  EXPECT_EQ(RemoteConfig::Storage().count("Global"), 1u);
  EXPECT_TRUE(RemoteConfig::Storage().at("Global").empty());
  EXPECT_EQ(platform::files::ReadFile(dataFolder() / "Global-config.json"), "{}");
  EXPECT_EQ(RemoteConfig::GetValue("HintPrice", 100), 100);
}

TEST_F(RemoteConfigTest, FailuresAreLoggedAndKeepWhatWasStored) {
  // The nested object makes the whole EN sheet fail to parse, so its "k" of 7 must never show up.
  // Each case that stores the global sheet reads 5 instead.
  const json tree = {{"config", {{"global", {{"k", "5"}}}, {"EN", {{"k", "7"}, {"nested", {{"a", "b"}}}}}}}};
  struct FailureCase {
    const char* name;
    // A plain function pointer, so the arranging lambdas capture nothing and get the fixture as
    // their argument.
    void (*arrange)(ConfigTestFixture&);
    std::size_t sheetsStored;
    std::int32_t value;  // of "k", default 9
  };
  const FailureCase cases[] = {
      {"the global sheet cannot be read",
       [](ConfigTestFixture& f) { (*f.services)->EmbeddedDb().Faults().SetError("unreachable"); }, 0, 9},
      {"the language sheet is not a flat object", [](ConfigTestFixture&) { ChooseLanguage(Language::EN); }, 1, 5},
      {"the cache folder cannot be written",
       [](ConfigTestFixture& f) {
         ChooseLanguage(Language::EN);
         // With a plain file in the folder's place, writing the global cache file fails. The sheet
         // is in memory by then, hence one stored sheet and the value 5, and the EN sheet is not
         // even requested.
         std::filesystem::remove_all(f.dataFolder());
         platform::files::WriteFileAtomically(f.dataFolder(), "a file where the folder should be");
       },
       1, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives each case a fresh fixture by hand. The calls stay paired: the first TearDown closes
    // the framework's own SetUp, and the framework's TearDown closes the last SetUp made here.
    TearDown();
    SetUp();
    StartServer(tree);
    c.arrange(*this);
    engine::LogCapture log;
    // Initialize catches the error itself, so the task ends with false and Result does not throw.
    EXPECT_FALSE(Pump(RemoteConfig::Initialize()).Result());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RemoteConfig could not be initialized"));
    EXPECT_EQ(RemoteConfig::Storage().size(), c.sheetsStored);
    EXPECT_EQ(RemoteConfig::GetValue("k", 9), c.value);
  }
}

TEST_F(RemoteConfigTest, ALanguageChangeFetchesTheNewSheetAndUsesGlobalUntilItArrives) {
  StartServer({{"config", {{"global", {{"k", "5"}}}, {"EN", {{"k", "7"}}}, {"DE", {{"k", "8"}}}}}});
  ChooseLanguage(Language::EN);
  ASSERT_TRUE(Pump(RemoteConfig::Initialize()).Result());
  EXPECT_EQ(RemoteConfig::GetValue("k", 9), 7);

  (*services)->SetTiming({1.0, 5.0});  // the new sheet takes a second to arrive
  AS::Language = Language::DE;
  auto update = RemoteConfig::UpdateLanguageConfig();
  // The language is already DE but no DE sheet is stored, so the lookup falls to the global 5. The
  // EN sheet is still in memory with 7, yet it no longer answers.
  EXPECT_EQ(RemoteConfig::GetValue("k", 9), 5);
  // The delay runs on the services' clock, so the test moves that clock on by the one second
  // instead of waiting.
  services->Clock().Advance(1.0);
  Pump(update);
  EXPECT_TRUE(update.IsCompletedSuccessfully());
  EXPECT_EQ(RemoteConfig::GetValue("k", 9), 8);
}

TEST(RemoteConfigSheet, OnlyFlatObjectsOfScalarsAreSheets) {
  // The JSON text null is an empty sheet, but a null as a member's value is rejected below.
  EXPECT_TRUE(RemoteConfigRepository::ParseSheet("null").empty());
  EXPECT_EQ(RemoteConfigRepository::ParseSheet(R"({"a":"x","b":-2,"c":false})"),
            (ConfigSheet{{"a", "x"}, {"b", "-2"}, {"c", "false"}}));
  // Nested containers, a null member, a top level that is no object, and cut-off JSON. Any
  // exception type will do, because malformed text may raise the JSON reader's own error instead
  // of std::invalid_argument.
  for (const char* bad : {R"({"a":{"b":"c"}})", R"({"a":[1,2]})", R"({"a":null})", R"(["a"])", "\"a\"", "{"}) {
    EXPECT_ANY_THROW(RemoteConfigRepository::ParseSheet(bad)) << bad;
  }
}

}  // namespace
