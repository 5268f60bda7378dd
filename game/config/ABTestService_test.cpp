/*
 * Exercises the A/B tests from installation data and remote sheets through to stored values, AB
 * reads and reported events. A case sets the installation, fills the sheet, then calls Run, which
 * stands for one launch of the game; Stored and Reports show what that launch left behind.
 * Preferences outlive a Run, so the loops that need a fresh installation delete them first.
 */
#include "game/config/ABTestService.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "game/config/AB.h"
#include "game/config/BGAnims.h"
#include "game/config/Character.h"
#include "game/config/Expeditions.h"
#include "game/config/RemoteConfig.h"
#include "game/core/Common.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"
#include "platform/Services.h"
#include "platform/testing/TestServices.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// Same order as the service's list, because Stored is compared position by position. Character
// must stay first: Remote gives it its own text and starts the percentages at index 1.
constexpr std::array<const char*, 7> kTests = {"Character", "BGAnims",      "Expeditions", "Location4",
                                               "WordQuiz",  "NewTutorials", "Fake"};

class ABTestServiceTest : public ::testing::Test {
 protected:
  ABTestServiceTest() {
    // The empty owner makes this a non-owning pointer: the fixture's member keeps the object, and
    // the destructor clears the global before that member goes.
    platform::Services::SetCurrent(
        std::shared_ptr<platform::Services>(std::shared_ptr<platform::Services>(), &*services));
    Install(50, DateTime(2025, 3, 10, 9, 0, 0, DateTimeKind::Local));
  }
  ~ABTestServiceTest() override { platform::Services::SetCurrent(nullptr); }

  static void Install(int version, DateTime date) {
    LS::Set(SKe::InstallationVersion, version);
    LS::Set(SKe::InstallationDate, date);
  }
  // Every test's remote text (percentage, or the pieces of Character).
  static void Remote(const std::string& percentage, const std::string& character) {
    ConfigSheet sheet{{"Character", character}};
    for (std::size_t i = 1; i < kTests.size(); ++i) sheet.emplace(kTests[i], percentage);
    RemoteConfig::UpdateConfig("Global", sheet);
  }
  // A run's service: a fresh object whose tests are not started yet.
  ABTestService& Run() {
    if (last) {
      // The old service is destroyed before a new one is created, while the stored values stay, as
      // between two launches.
      engine::Destroy(&last->gameObject());
      app.Step();
    }
    last = engine::GameObject::Create("ABTestService")->AddComponent<ABTestService>();
    last->StartTests();
    return *last;
  }
  static std::vector<int> Stored() {
    std::vector<int> values;
    // The fallback -1 marks a key that was never written, so a 0 in the result is a value really
    // stored.
    for (const char* test : kTests)
      values.push_back(engine::Preferences().GetInt(std::string(test) + "__ABTEST__value", -1));
    return values;
  }
  // The reported draws as "type=result".
  std::vector<std::string> Reports() {
    std::vector<std::string> reports;
    for (const auto& event : services->EmbeddedAttribution().Log().Recent()) {
      if (event.name != "ABTestTrack") continue;
      const auto& values = event.fields.at("values");
      reports.push_back(values.at("type").get<std::string>() + "=" + std::to_string(values.at("result").get<int>()));
    }
    return reports;
  }
  // The on/off draw the shared generator makes after Seed(seed): r from 0 to 99 below p.
  static int ExpectedDraw(RandomGenerator& generator, int percentage) {
    return generator.Next(0, 100) < percentage ? 1 : 0;
  }

  engine::testing::HeadlessApp app;
  platform::testing::TestServices services;
  ABTestService* last = nullptr;
};

TEST_F(ABTestServiceTest, AFreshInstallationDrawsTheEligibleTestsAndReportsThemOnce) {
  // Two generators with one seed stay in step. Character is ineligible at version 50 and takes no
  // number, so the first draw belongs to BGAnims and the second to Expeditions.
  Common::Random().Seed(1234);
  RandomGenerator expected(1234);
  const int bg = ExpectedDraw(expected, 50);
  const int expeditions = ExpectedDraw(expected, 50);

  ABTestService& service = Run();  // no sheets: the default percentage, 50
  EXPECT_EQ(Stored(), (std::vector<int>{0, bg, expeditions, 0, 0, 0, 0}));
  EXPECT_EQ(Reports(),
            (std::vector<std::string>{"BGAnims=" + std::to_string(bg), "Expeditions=" + std::to_string(expeditions)}));
  // Character's stored 0 is its ineligible default, yet readers get the override's 2, so IsOn is
  // false too.
  EXPECT_EQ(AB::Value<Character>(), 2);
  EXPECT_FALSE(AB::IsOn<Character>());
  EXPECT_EQ(AB::IsOn<BGAnims>(), bg == 1);

  LS::Set(SKe::LevelsetName, "Summer");
  EXPECT_EQ(service.Summary(), "Character: 2\nBGAnims: " + std::to_string(bg) +
                                   "\nExpeditions: " + std::to_string(expeditions) +
                                   "\nLocation4: 0\nWordQuiz: 0\nNewTutorials: 0\nFake: 0\nLevelset: Summer\n");

  // A later run with other remote values: nothing is drawn or reported again.
  Remote("100", "1");
  Run();
  // A new draw at 100 percent would have set both tests to 1. The report count stays 2 because the
  // log is not cleared between these runs.
  EXPECT_EQ(Stored(), (std::vector<int>{0, bg, expeditions, 0, 0, 0, 0}));
  EXPECT_EQ(Reports().size(), 2u);
}

TEST_F(ABTestServiceTest, EligibilityFollowsTheInstallationVersionAndDate) {
  // Both limits are inclusive: version 49 on 2 December 2021 qualifies for BGAnims, while version
  // 48, or a date one second before that day, does not.
  const struct {
    const char* name;
    int version;
    DateTime date;
    std::vector<int> stored;  // remote: every percentage 100, Character "1"
  } cases[] = {
      {"this build", 50, DateTime(2025, 3, 10), {0, 1, 1, 0, 0, 0, 0}},
      {"first eligible day", 49, DateTime(2021, 12, 2), {0, 1, 1, 0, 0, 0, 0}},
      {"version too old", 48, DateTime(2025, 3, 10), {0, 0, 0, 0, 0, 0, 0}},
      {"installed the day before", 50, DateTime(2021, 12, 1, 23, 59, 59), {0, 0, 0, 0, 0, 0, 0}},
      {"every test", 125, DateTime(2022, 1, 12), {1, 1, 1, 1, 1, 1, 1}},
      {"new version, early date", 200, DateTime(2022, 1, 11, 23, 0, 0), {0, 1, 1, 0, 0, 0, 0}},
      {"never installed", 0, DateTime::MinValue(), {0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without the two clearing steps below, the previous case's values would block new draws and
    // its events would be counted here.
    engine::Preferences().DeleteAll();
    services->EmbeddedAttribution().Log().ClearMemory();
    Install(c.version, c.date);
    Remote("100", "1");
    Run();
    EXPECT_EQ(Stored(), c.stored);
    // Only draws are reported; an ineligible test stores its default silently.
    std::size_t drawn = 0;
    // With 100 percent and the single piece "1", a draw gives 1 and an ineligible default gives 0,
    // so counting ones counts draws.
    for (int v : c.stored) drawn += v == 1;
    EXPECT_EQ(Reports().size(), drawn);
    EXPECT_EQ(AB::Tests().size(), 7u);
  }
}

TEST_F(ABTestServiceTest, TheRemotePercentageDecidesTheOnOffDraw) {
  const struct {
    const char* percentage;
    // Draws range from 0 to 99, so 150 behaves as 100 and -5 as 0. "x" and "2.5" are not integers
    // and fall back to 50, whose outcome the seeded generator predicts.
    int expected;  // -1: the seeded draw against 50
  } cases[] = {{"0", 0}, {"100", 1}, {"150", 1}, {"-5", 0}, {"x", -1}, {"2.5", -1}, {"", -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percentage);
    engine::Preferences().DeleteAll();
    Install(50, DateTime(2025, 3, 10));
    Remote(c.percentage, "0|1|2");
    Common::Random().Seed(99);
    RandomGenerator generator(99);
    const int expected = c.expected >= 0 ? c.expected : ExpectedDraw(generator, 50);
    Run();
    EXPECT_EQ(AB::Value<BGAnims>(), expected);
  }
}

TEST_F(ABTestServiceTest, MultipleChoicePiecesThatAreNotIntegersGiveTheDefault) {
  const struct {
    const char* text;
    // Each text has just one possible result, so no seed is needed: "|" splits into two empty
    // pieces, and both give the default 0.
    int stored;
  } cases[] = {{"2", 2}, {" 1 ", 1}, {"|", 0}, {"x", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    engine::Preferences().DeleteAll();
    Install(125, DateTime(2022, 1, 12));
    Remote("100", c.text);
    Run();
    EXPECT_EQ(Stored().front(), c.stored);
    EXPECT_EQ(AB::Value<Character>(), 2);
    EXPECT_TRUE(AB::IsOn<Expeditions>());  // the later tests still started
  }
}

TEST_F(ABTestServiceTest, RestartDrawsEveryTestAgainWithoutReportingAndTheValuesStick) {
  Remote("0", "0");
  ABTestService& service = Run();
  EXPECT_EQ(Stored(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0}));
  const auto reported = Reports();

  Remote("100", "1");
  service.RestartABs();  // the ineligible tests too
  EXPECT_EQ(Stored(), (std::vector<int>{1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(Reports(), reported);

  Remote("0", "0");
  Run();
  // The values drawn by the restart already have keys, so the new launch ignores the sheet's
  // zeros.
  EXPECT_EQ(Stored(), (std::vector<int>{1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(Reports(), reported);
}

TEST_F(ABTestServiceTest, ReadingATestBeforeItStartsFails) {
  // This test never calls Run, so BGAnims is not registered and the lookup fails before any value
  // is read.
  EXPECT_THROW(AB::Value<BGAnims>(), std::out_of_range);
  const auto unstarted = AB::Test<BGAnims>();
  // A directly made instance skips the registry and so meets the other guard, the started flag.
  try {
    unstarted->GetValue();
    FAIL() << "an unstarted test answered";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "BGAnims is not started");
  }
  EXPECT_EQ(unstarted->Key(), "BGAnims__ABTEST__value");
  EXPECT_EQ(unstarted->TestName(), "BGAnims");
}

}  // namespace
