/*
 * Settles a test's stored integer once and serves it afterwards. Start looks for a stored value
 * and, if there is none, either stores the default or goes through Initialize, which draws, saves
 * and reports. GetValue later reads the same key and refuses to answer before Start.
 */
#include "game/config/ABTest.h"

#include <exception>
#include <stdexcept>

#include "engine/core/PreferenceStore.h"
#include "game/config/ConfigPieces.h"
#include "game/config/InvariantNumber.h"
#include "game/config/RemoteConfig.h"
#include "game/core/Common.h"
#include "game/core/DescriptiveError.h"
#include "game/core/EnumerableExtensions.h"
#include "game/storage/LSh.h"
#include "game/storage/StorageRawKeys.h"
#include "game/tracking/Tracking.h"

ABTest::ABTest(std::string className) : className(std::move(className)) {}

int ABTest::Value() const { return GetValue(); }

std::string ABTest::TestName() const {
  static constexpr std::string_view marker = "ABTest";
  std::string name = className;
  // The search resumes where the marker was cut, so "FooABTestBar" gives "FooBar" and a name
  // without the marker comes back unchanged.
  for (std::size_t at = name.find(marker); at != std::string::npos; at = name.find(marker, at)) {
    name.erase(at, marker.size());
  }
  return name;
}

std::string ABTest::Key() const { return className + std::string(StorageRawKeys::ABTestValueSuffix); }

bool ABTest::ShouldTest() const {
  return LSh::InstallationVersion() >= StartVersion() && LSh::InstallationDate() >= StartDate();
}

bool ABTest::ShouldInitialize() const { return !engine::Preferences().HasKey(Key()); }

void ABTest::Start() {
  try {
    if (ShouldInitialize()) {
      if (!ShouldTest()) {
        // Storing the default settles later runs too: the key now exists, so eligibility is not
        // checked again.
        SetValue(Default());
      } else {
        Initialize(false);
      }
    }
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), className + " could not be started");
  }
  // Reached after a caught failure as well, because GetValue throws while this is false.
  started = true;
}

int ABTest::Draw() const {
  if (IsMultipleChoice()) {
    const auto pieces = ConfigPieces::Split(RemoteConfig::GetValue(className, DefaultConfig()), '|');
    // A piece that is not a decimal integer (an empty one from a doubled or trailing '|') counts as
    // the test's default rather than stopping the draw.
    return InvariantNumber::ParseInt(EnumerableExtensions::Random(pieces)).value_or(Default());
  }
  const int r = Common::Random().Next(0, 100);
  const int percentage = RemoteConfig::GetValue(className, 50);
  // r lies in 0 to 99, so a percentage of 30 gives 1 for r from 0 to 29.
  return r < percentage ? 1 : 0;
}

void ABTest::Initialize(bool restart) {
  const int value = Draw();
  // Saved before the report, so a throw from tracking cannot lose the drawn value.
  SetValue(value);
  if (!restart) Tracking::TrackABTest(TestName(), value);
}

int ABTest::GetValue() const {
  if (!started) throw std::invalid_argument(className + " is not started");
  return engine::Preferences().GetInt(Key(), Default());
}

void ABTest::SetValue(int value) {
  auto& store = engine::Preferences();
  store.SetInt(Key(), value);
  store.Save();
}
