#pragma once
// Test fixture piece: platform services installed as the process's own, so the crash reports that
// DescriptiveError sends can be read back.
#include <memory>
#include <vector>

#include "platform/Services.h"
#include "platform/testing/TestServices.h"

class InstalledTestServices {
 public:
  InstalledTestServices() {
    // Non-owning: the test's services outlive their installation.
    platform::Services::SetCurrent(std::shared_ptr<platform::Services>(std::shared_ptr<platform::Services>(), &*services));
  }
  ~InstalledTestServices() { platform::Services::SetCurrent(nullptr); }
  InstalledTestServices(const InstalledTestServices&) = delete;
  InstalledTestServices& operator=(const InstalledTestServices&) = delete;

  std::vector<platform::FileCrashReporter::Report> CrashReports() { return services->EmbeddedCrashes().Recent(); }

 private:
  platform::testing::TestServices services;
};
