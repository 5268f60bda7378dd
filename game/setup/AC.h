#pragma once
// Application constants: values of the installation and the platform that the start-up copies into
// plain fields once (InitializeApplicationConstants), so code off the main thread can read them.
// Cleared by the process reset.
#include <cstdint>
#include <string>

class AC {
 public:
  AC() = delete;

  static std::int32_t ApplicationVersion;  // 50 once set
  static std::string UserId;               // the device's unique identifier
  static std::string PersistentDataPath;
  static std::string StreamingDataPath;
  static std::string AssetsPath;
  static std::int32_t InstallationVersion;  // the stored InstallationVersion

  static constexpr std::int32_t kApplicationVersion = 50;
};
